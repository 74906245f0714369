#pragma once

#include <QList>
#include <QString>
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

// The window that shows an import before it is written: given to the calendar window, so that tests
// script it as they script messages.
class IImportPreview
{
public:
    virtual ~IImportPreview() = default;

    /** Returns the "Zuduza in" days chosen for rows without their own once the person confirms, or
        nothing when they cancel. */
    std::optional<int> previewImport(const ImportPreviewRequest& request) { return showImportPreview(request); }

protected:
    virtual std::optional<int> showImportPreview(const ImportPreviewRequest& request) = 0;
};
