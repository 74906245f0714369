#pragma once

#include <QString>
#include <QTemporaryDir>

// A new empty folder, the current directory while it lives: the programs open Zuduza.mdb from the current
// directory, so a test's list stays its own. The directory current before comes back first, then the folder
// goes with everything in it.
class WorkFolder
{
public:
    WorkFolder();
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    bool isValid() const { return m_entered; } //!< made and entered
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
    bool m_entered = false;
};
