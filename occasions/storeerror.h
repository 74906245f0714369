#pragma once

#include <QString>
#include <stdexcept>

// A failure of the database engine, carried to the caller with the engine's number and description.
class StoreError : public std::runtime_error
{
public:
    StoreError(int code, const QString& description)
        : std::runtime_error(description.toStdString())
        , m_code(code)
        , m_description(description)
    {
    }
    int code() const { return m_code; }
    // The list is damaged: its pages contradict each other, and no walk over it can go on.
    bool isDamage() const;
    const QString& description() const { return m_description; }

private:
    int m_code;
    QString m_description;
};
