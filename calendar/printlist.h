#pragma once

#include "services.h"

#include <QString>
#include <QStringList>
#include <stdexcept>

class QPrinter;
class QWidget;

// The printed occasion list, in twips (1440 to the inch) from the top left of the printable area.
namespace PrintLayout {

inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kLeft = 1440; //!< every line starts here
inline constexpr int kTop = 1440; //!< the first line of every page starts here
inline constexpr int kBottomMargin = 1440; //!< a page ends once a line's foot reaches this far above the bottom
inline constexpr int kOccasionColumn = 20; //!< the line's second item moves on to this character column
// The one separator after each item: on to the next zone of this many character columns, leaving at
// least a blank after the text. Wide enough for a typical occasion ("Wedding anniversary"), so the
// columns line up, and narrow enough that a typical line fits a portrait page.
inline constexpr int kZoneColumns = 22;

// The printing list: these columns of every row, in the table's order.
inline const QStringList kColumns = { QStringLiteral("Name"), QStringLiteral("Occasion"), QStringLiteral("Month"),
    QStringLiteral("Day"), QStringLiteral("Year") };

} // namespace PrintLayout

// The printer could not take the document, for instance because no printer is installed.
class PrintError : public std::runtime_error
{
public:
    explicit PrintError(const QString& description)
        : std::runtime_error(description.toStdString())
        , m_description(description)
    {
    }
    const QString& description() const { return m_description; }

private:
    QString m_description;
};

// Prints one line for each row of the list at databasePath, in the order the query delivers them, and
// returns how many it printed. An empty list prints nothing and begins no document. Throws StoreError
// for the list and PrintError for the printer; a document begun is ended either way.
int printOccasionRows(QPrinter& printer, const QString& databasePath);
