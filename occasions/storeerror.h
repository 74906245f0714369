#pragma once

#include <QString>
#include <stdexcept>

// A failure of the store, carried to the caller with its kind, for the code that acts on it, and a
// description for the person, which names the file and the reason.
class StoreError : public std::runtime_error
{
public:
    enum class Kind {
        Engine, //!< the database engine refused, for a reason given in the description
        Damaged, //!< the list's pages contradict each other: no walk over it can go on
        Busy, //!< another program holds the list; trying again may work
        ReadOnly, //!< the file, or the way it was opened, takes no change
        CannotOpen, //!< no file where one is named, or one that cannot be opened, created or replaced
        CannotWrite, //!< the disk or folder refused a copy
        NotAList, //!< a file, but not an occasion list
        NotOpen, //!< the list or the query result is closed
        NoRow, //!< there is no row where the call needs one
        Misuse, //!< a request the store does not serve (an unknown index, column or comparison)
    };

    StoreError(Kind kind, const QString& description)
        : std::runtime_error(description.toStdString())
        , m_kind(kind)
        , m_description(description)
    {
    }
    Kind kind() const { return m_kind; }
    const QString& description() const { return m_description; }

private:
    Kind m_kind;
    QString m_description;
};
