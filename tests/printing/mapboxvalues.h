#pragma once
#include "printing/boxvalues.h"
#include <QHash>
#include <QString>
#include <initializer_list>
#include <utility>

namespace mq::test {

// Box values from a map: what a window would hold, without a window.
class MapBoxValues : public BoxValues {
public:
    MapBoxValues() = default;
    MapBoxValues(std::initializer_list<std::pair<QString, QString>> boxes)
    {
        for (const auto &[name, text] : boxes)
            boxes_.insert(name, text);
    }
    QString text(const QString &name) const override { return boxes_.value(name); }
    void set(const QString &name, const QString &text) { boxes_.insert(name, text); }

private:
    QHash<QString, QString> boxes_;
};

} // namespace mq::test
