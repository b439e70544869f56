#pragma once
#include "envelopes/envelopekind.h"
#include "envelopes/envelopesettings.h"
#include "ui/pagedetour.h"
#include "waybill/core/carrierwindow.h"
#include "waybill/core/offseteditor.h"
#include <QByteArray>
#include <deque>

namespace mq {

struct EnvelopeLayout;

class NameCheck;

// "中国邮政信封打印": China Post envelopes from the own company to a customer, in
// five kinds, one at a time or one per customer from the current one on. Customers,
// sender and print adjustment come from the second database, which it only reads;
// offsets, fonts, orientation and the own-company switch live in "mqnsoft.ini".
class fivetolm : public CarrierWindow {
    Q_OBJECT
public:
    explicit fivetolm(Platform &platform, QWidget *parent = nullptr);

    // The records it reads: the sender rows and the print adjustment of the second database, read once.
    static constexpr CarrierRecords kRecords{.database = DbFile::Second, .adjustment = true, .readAgainOnActivation = false};
    template <class>
    static CarrierRecords recordsOf()
    {
        return kRecords;
    }

    // Every name the envelope's tables use: the sender switch, the settings tab's
    // editors and the boxes holding its keys, the fill, the digits, the five
    // layouts with their font boxes, the print and run buttons.
    static void checkNames(NameCheck &check);

    // The current customer, the sender and the print adjustment into the boxes.
    void loadEnvelopeFields();
    // The nine printed sender boxes from their copies while Text32 is not 0, else empty.
    void applyOwnCompanyFlag();

    void printEnvelope(EnvelopeKind kind);
    // "连打": one envelope per customer from the current one to the last; one that
    // does not print is passed over and named in the message that ends the run.
    void printEnvelopesContinuous(EnvelopeKind kind);
    // The question before a run from the customer in row `position` (from 0) of
    // the list, `company`, over `count` customers: all of them from the first,
    // else from which one and how many.
    static QString continuousQuestion(int position, int count, const QString &company);

    // The settings tab.
    void unlockEnvelopeSettings();
    void saveEnvelopeSettings();
    void listFonts();
    void previewFont();
    void chooseFont(const char *faceBox);
    void setOrientationChoice(bool across);
    void setOwnCompany(bool on);

protected:
    void makeRecipient(CustomerLookup::Reason why) override;
    // The activation's step (the records and the list stay as they stand): the
    // sender block as the flag says, the settings editors locked.
    void activateBeforeList() override;

private:
    void buildControls();
    void wireHandlers();
    void readSettings();
    void setEditorsLocked(bool locked);
    bool hasCustomers();
    QString settingsCheck(const OffsetEditor::Typed &typed, const char **field) const;
    void focusButton(EnvelopeKind kind);
    // Where the print question sends the user to move a whole envelope of `layout`.
    PageMovePlace envelopeMovePlace(const EnvelopeLayout &layout);
    QString envelopesSharingRows(EnvelopeKind kind) const;
    // Escape: the settings open to change show what is stored again, locked, and
    // where the print's question opened them, the envelope page comes back.
    void leaveOpenSetting() override;

    std::deque<QByteArray> names_;
    bool editorsLocked_ = false;
    PageDetour detour_; // the envelope page, while the settings are open from a print's question
    QString openError_; // the second database could not be opened: said at the first activation
};

} // namespace mq
