#pragma once
#include <QString>

// Positions on paper and on screen are kept in twips (1/1440 inch), always in double.
namespace mq {

inline constexpr double kTwipsPerMillimetre = 57.0; // the program's own convention in every offset editor
inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kTwipsPerPoint = 20.0;
inline constexpr double kTwipsPerScreenPixel = 15.0; // 96 dpi
// PDF pages are drawn, and printed text is measured, at this resolution (dots per inch).
inline constexpr int kPdfResolution = 1200;

class Twips {
public:
    constexpr Twips() = default;
    constexpr explicit Twips(double value) : v_(value) {}
    static constexpr Twips fromMillimetres(double mm) { return Twips(mm * kTwipsPerMillimetre); }
    static constexpr Twips fromInches(double in) { return Twips(in * kTwipsPerInch); }
    static constexpr Twips fromPoints(double pt) { return Twips(pt * kTwipsPerPoint); }

    constexpr double value() const { return v_; }
    constexpr double toMillimetres() const { return v_ / kTwipsPerMillimetre; }
    constexpr double toInches() const { return v_ / kTwipsPerInch; }
    constexpr double toPoints() const { return v_ / kTwipsPerPoint; }
    // Device units at the given resolution (dots per inch).
    constexpr double toDevice(double dpi) const { return v_ * dpi / kTwipsPerInch; }
    constexpr int toScreenPixels() const { return static_cast<int>(v_ / kTwipsPerScreenPixel + (v_ >= 0 ? 0.5 : -0.5)); }

    constexpr Twips operator+(Twips o) const { return Twips(v_ + o.v_); }
    constexpr Twips operator-(Twips o) const { return Twips(v_ - o.v_); }
    constexpr bool operator==(const Twips&) const = default;

private:
    double v_ = 0;
};

// A vertical overall offset is rounded half to even (28.5 -> 28, 29.5 -> 30).
double roundHalfEven(double v);

// Twips as the editors that show whole millimetres show them: rounded down
// (199.5 -> "3", -100 -> "-2").
QString wholeMillimetres(double twips);

} // namespace mq
