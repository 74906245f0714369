#pragma once

#include <QString>
#include <optional>

struct FileOpenRequest
{
    QString fileName; //!< preset name shown when the dialog opens
    QString filter; //!< "description|patterns|description|patterns..."
    QString folder; //!< where the dialog opens; empty: the preset name's folder, else the current one
    bool executables = false; //!< the first filter also shows every file the user may run, whatever its name
};

struct FileSaveRequest
{
    QString fileName; //!< proposed path
    QString filter; //!< as for FileOpenRequest
    QString defaultSuffix; //!< added to a name typed without one, such as "ics"
};

// The file-open and file-save dialogs, which the calendar's imports and exports and the alarm window's
// pickers share.
class IFileChooser
{
public:
    virtual ~IFileChooser() = default;

    /** Returns the full path of the chosen file, or nothing when the user cancelled. */
    std::optional<QString> openFile(const FileOpenRequest& request) { return showFileOpen(request); }

    /** Returns the full path to write to, or nothing when the user cancelled. Replacing a file is asked about. */
    std::optional<QString> saveFile(const FileSaveRequest& request) { return showFileSave(request); }

protected:
    virtual std::optional<QString> showFileOpen(const FileOpenRequest& request) = 0;
    virtual std::optional<QString> showFileSave(const FileSaveRequest& request) = 0;
};
