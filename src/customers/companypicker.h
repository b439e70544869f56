#pragma once
#include "customers/listpicker.h"
#include "customers/pickertables.h"

namespace mq {

// A company picker: the picked name goes into the caller's `Text7`, which makes the
// caller list the customers of that name and take the first as the recipient.
class CompanyPicker : public ListPicker {
    Q_OBJECT
public:
    CompanyPicker(Platform &platform, const Spec &spec, std::span<const CompanyPickerEntry> entries, QWidget *parent);

protected:
    bool deliver(const QString &tag, const QString &name) override;

private:
    std::span<const CompanyPickerEntry> entries_;
};

// "选择收件人公司名称": the customers of the main database.
class xzgsmc : public CompanyPicker {
    Q_OBJECT
public:
    explicit xzgsmc(Platform &platform, QWidget *parent = nullptr);
};

// "select company name": the customers of the second database. A second file that
// cannot be read is told when the picker opens; the list is then empty.
class xzgsmcyw : public CompanyPicker {
    Q_OBJECT
public:
    explicit xzgsmcyw(Platform &platform, QWidget *parent = nullptr);
    void activate() override;

private:
    QString openMessage_; // said at the first activation
};

} // namespace mq
