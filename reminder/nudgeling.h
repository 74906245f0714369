#pragma once

#include "nextoccurrence.h"
#include "occasionrecord.h"
#include "occasionstore.h"

#include <QWidget>
#include <optional>

class IClock;
class IDialogs;

// `Zuduza in` as a 16-bit signed whole number, a fraction rounded half to even; nothing when the
// text is no number or lies outside that range.
std::optional<qint16> readRemindIn(const QString& text);

// The startup reminder's one window, never shown: its load step walks every occasion once and shows
// a message for each one that is due; closing it closes every database object.
class Nudgeling final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Nudgeling)

public:
    enum class Result {
        Finished, //!< every row looked at, the window closed
        Failed, //!< the list could not be read; the failure was shown and written to stderr
    };

    Nudgeling(IClock& clock, IDialogs& dialogs, QWidget* parent = nullptr);
    ~Nudgeling() override;

    Result load(); //!< the whole pass; the program ends when it returns

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void lookAtCurrentRow();
    void reportFailure(const StoreError& error);

    IClock& m_clock;
    IDialogs& m_dialogs;
    RecordSource Data1;

    // The working values of the row in hand: plain values, nothing here is a widget.
    OccasionRecord m_row;
    qint16 m_remindIn = 0;
    OccurrenceTexts m_texts;
    std::optional<NextOccurrence> m_next;
};
