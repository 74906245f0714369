#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// One row that an import would add, as the preview shows it.
struct ImportPreviewRow
{
    QString name;
    QString occasion;
    QString date; //!< "Mar 14 1970"; "Mar 14" without a year
    QString zuduzaIn; //!< the row's own value; empty: it takes the value chosen for all
};

// What an import would add, for the person to confirm before anything is written.
struct ImportPreviewRequest
{
    QString title; //!< "Import Contacts"
    QString file; //!< the file read
    QList<ImportPreviewRow> rows;
    QString skipped; //!< what is left out and why; empty when nothing is
    int zuduzaIn = 7; //!< proposed days ahead for rows without their own
};

// Told the bytes read so far; returns false once the person has cancelled.
using ImportProgress = std::function<bool(qint64 bytesRead)>;

// The windows of an import: how far the reading got, then what it would add, before anything is
// written. Given to the calendar window, so that tests script them as they script messages.
class IImportPreview
{
public:
    virtual ~IImportPreview() = default;

    /** Runs `work` away from the window, which stays responsive, showing the bytes it reports of a file
        of `size` bytes (0: not known) with a Cancel button. Returns once `work` has returned; false when
        the person cancelled, and then what `work` made must be dropped. */
    bool readWithProgress(const QString& file, qint64 size, const std::function<void(const ImportProgress&)>& work)
    {
        return showReadProgress(file, size, work);
    }

    /** Returns the "Zuduza in" days chosen for rows without their own once the person confirms, or
        nothing when they cancel. */
    std::optional<int> previewImport(const ImportPreviewRequest& request) { return showImportPreview(request); }

protected:
    virtual bool showReadProgress(
        const QString& file, qint64 size, const std::function<void(const ImportProgress&)>& work)
        = 0;
    virtual std::optional<int> showImportPreview(const ImportPreviewRequest& request) = 0;
};
