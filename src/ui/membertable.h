#pragma once
#include <cstddef>
#include <utility>

namespace mq {

// Tables of the control names a struct of a window's tables holds, each member
// with the name a check reports it by, tied to the struct at compile time: a
// member added to the struct without its entry fails to build.

template <class S>
struct Member {
    const char *S::*member;
    const char *what;
};

// True when no two entries of `members` are the same member.
template <class S, std::size_t N>
consteval bool noMemberTwice(const Member<S> (&members)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (members[i].member == members[j].member)
                return false;
    return true;
}

// True when `members` names every member of S, each once: S holds nothing but
// control names (and `arrayNames` more in arrays), as many as listed.
template <class S, std::size_t N>
consteval bool everyMemberOnce(const Member<S> (&members)[N], std::size_t arrayNames = 0)
{
    return noMemberTwice(members) && (N + arrayNames) * sizeof(const char *) == sizeof(S);
}

namespace memberdetail {

// Stands for a value of any type in an aggregate's braces (never evaluated).
struct AnyValue {
    template <class T>
    operator T() const;
};

template <class S, std::size_t... I>
consteval bool bracesTake(std::index_sequence<I...>)
{
    return requires { S{((void)I, AnyValue{})...}; };
}

} // namespace memberdetail

// The number of members of the aggregate S (one without arrays or bases).
template <class S, std::size_t N = 0>
consteval std::size_t memberCount()
{
    if constexpr (memberdetail::bracesTake<S>(std::make_index_sequence<N + 1>{}))
        return memberCount<S, N + 1>();
    else
        return N;
}

// True when `names` lists every control name of S once and `others` (pointers to
// its other members) the rest: S has exactly the members the two name.
template <class S, std::size_t N, class... Others>
consteval bool everyMemberListed(const Member<S> (&names)[N], Others... others)
{
    return noMemberTwice(names) && N + sizeof...(others) == memberCount<S>();
}

} // namespace mq
