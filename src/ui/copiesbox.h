#pragma once
#include "printing/numberrule.h"
#include <QObject>
#include <optional>

class QLineEdit;
class QSpinBox;

namespace mq {

// A box for a number of copies with up-down arrows: the spinner's arrows stand at
// the right of the box, without a number of their own, and step the number in the
// box (from the spinner's value when the box holds none), as Up and Down in the
// box do, within the rule's range; typing into the box is free. The box starts at
// the rule's least number.
class CopiesBox : public QObject {
    Q_OBJECT
public:
    CopiesBox(QLineEdit &box, QSpinBox &spinner, const NumberKind &rule);

    // The number the box holds by the rule; nullopt where it holds none.
    std::optional<int> asked() const;
    QLineEdit &box() const { return box_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attachArrows();
    void step(int steps);
    void show(int n);
    std::optional<int> asked(const QString &typed) const;

    QLineEdit &box_;
    QSpinBox &spinner_;
    const NumberKind rule_;
};

} // namespace mq
