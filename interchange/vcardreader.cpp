#include "vcardreader.h"

#include "occasiondate.h"

#include <QDate>
#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace {

const QString kBirthday = QStringLiteral("Birthday");
const QString kWeddingAnniversary = QStringLiteral("Wedding Anniversary");

// The label Apple gives a date of the same group ("item1.X-ABDATE") that is a wedding anniversary.
constexpr QByteArrayView kAppleAnniversaryLabel = "_$!<Anniversary>!$_";
// What Android names a date of a contact in X-ANDROID-CUSTOM, and its types of date worth a row.
constexpr QByteArrayView kAndroidEvent = "vnd.android.cursor.item/contact_event";
constexpr QByteArrayView kAndroidAnniversary = "1";
constexpr QByteArrayView kAndroidBirthday = "3";

// The year that some address books write with X-APPLE-OMIT-YEAR when the year is not known.
constexpr int kOmittedYear = 1604;

struct Parameter
{
    QByteArray name; //!< upper case
    QByteArray value; //!< without the quotes around it
};

struct Property
{
    QByteArray group; //!< upper case, empty when none: "ITEM1" of "item1.X-ABDATE"
    QByteArray name; //!< upper case, without the group
    QList<Parameter> parameters;
    QByteArray value;

    std::optional<QByteArray> parameter(QByteArrayView wanted) const
    {
        for (const Parameter& p : parameters) {
            if (p.name == wanted)
                return p.value;
        }
        return std::nullopt;
    }
};

enum class Encoding { Plain, QuotedPrintable, Base64 };

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Where `wanted` first stands outside double quotes (parameter values may be quoted), or -1.
qsizetype indexOutsideQuotes(QByteArrayView text, char wanted, qsizetype from = 0)
{
    bool quoted = false;
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == '"')
            quoted = !quoted;
        else if (text[i] == wanted && !quoted)
            return i;
    }
    return -1;
}

QByteArrayView unquoted(QByteArrayView value)
{
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        return value.sliced(1, value.size() - 2);
    return value;
}

// The parts of a property's name and parameters (the line before its colon), split at the semicolons
// outside quotes, blanks around them removed; the name first.
template <typename Use> void forEachPart(QByteArrayView head, Use use)
{
    qsizetype start = 0;
    while (start <= head.size()) {
        qsizetype end = indexOutsideQuotes(head, ';', start);
        if (end < 0)
            end = head.size();
        use(head.sliced(start, end - start).trimmed());
        start = end + 1;
    }
}

// The name after the group: "X-ABDATE" of "item1.X-ABDATE".
QByteArrayView nameOf(QByteArrayView part)
{
    return part.sliced(part.lastIndexOf('.') + 1);
}

// One parameter part as it stands. vCard 2.1 writes bare parameters: "QUOTED-PRINTABLE" for
// ENCODING=QUOTED-PRINTABLE, "HOME" for a type.
struct ParameterPart
{
    QByteArrayView name;
    QByteArrayView value; //!< without the quotes around it
    bool bare = false;
};

ParameterPart parameterPart(QByteArrayView part)
{
    if (const qsizetype equals = part.indexOf('='); equals >= 0)
        return { part.first(equals).trimmed(), unquoted(part.sliced(equals + 1).trimmed()) };
    const bool encoding = part.compare("QUOTED-PRINTABLE", Qt::CaseInsensitive) == 0
        || part.compare("BASE64", Qt::CaseInsensitive) == 0 || part.compare("8BIT", Qt::CaseInsensitive) == 0
        || part.compare("7BIT", Qt::CaseInsensitive) == 0;
    return { encoding ? QByteArrayView("ENCODING") : QByteArrayView("TYPE"), part, true };
}

std::optional<Property> parseProperty(QByteArrayView line)
{
    const qsizetype colon = indexOutsideQuotes(line, ':');
    if (colon < 0)
        return std::nullopt;
    Property property;
    property.value = line.sliced(colon + 1).toByteArray();
    bool first = true;
    forEachPart(line.first(colon), [&](QByteArrayView part) {
        if (first) {
            const QByteArrayView name = nameOf(part);
            property.name = name.toByteArray().toUpper();
            // "item1.X-ABDATE": the group ties the date to its label.
            property.group = part.first(std::max<qsizetype>(part.size() - name.size() - 1, 0)).toByteArray().toUpper();
            first = false;
        } else if (!part.isEmpty()) {
            const ParameterPart parameter = parameterPart(part);
            const QByteArray value = parameter.value.toByteArray();
            property.parameters.append(
                { parameter.name.toByteArray().toUpper(), parameter.bare ? value.toUpper() : value });
        }
    });
    if (property.name.isEmpty())
        return std::nullopt;
    return property;
}

Encoding encodingNamed(QByteArrayView encoding)
{
    if (encoding.compare("QUOTED-PRINTABLE", Qt::CaseInsensitive) == 0)
        return Encoding::QuotedPrintable;
    if (encoding.compare("BASE64", Qt::CaseInsensitive) == 0 || encoding.compare("B", Qt::CaseInsensitive) == 0)
        return Encoding::Base64;
    return Encoding::Plain;
}

Encoding encodingOf(const Property& property)
{
    return encodingNamed(property.parameter("ENCODING").value_or(QByteArray()));
}

// The encoding of a line as parseProperty and encodingOf would find it, without copying its
// parameters: unfolding asks it of every line.
Encoding encodingOfLine(QByteArrayView line)
{
    const qsizetype colon = indexOutsideQuotes(line, ':');
    if (colon < 0)
        return Encoding::Plain;
    bool first = true;
    bool named = false;
    std::optional<Encoding> encoding;
    forEachPart(line.first(colon), [&](QByteArrayView part) {
        if (first) {
            named = !nameOf(part).isEmpty();
            first = false;
            return;
        }
        if (encoding || part.isEmpty())
            return;
        const ParameterPart parameter = parameterPart(part);
        if (parameter.name.compare("ENCODING", Qt::CaseInsensitive) == 0)
            encoding = encodingNamed(parameter.value);
    });
    return named ? encoding.value_or(Encoding::Plain) : Encoding::Plain;
}

// Joins folded lines into one line per property. vCard 2.1 folds at white space and keeps it; later
// versions insert a line break and one blank, which unfolding removes. Quoted-printable values go on
// after a "=" at the line's end, and 2.1 base64 values run over lines without a colon.
QList<QByteArray> unfold(const QList<QByteArrayView>& lines, bool version21)
{
    QList<QByteArray> logical;
    // The encoding is known once the current line's name and parameters are complete: at its first
    // colon, which can only be in the part just added (looking at the whole line each time would take
    // time in the square of a name folded over many lines).
    std::optional<Encoding> encoding;
    const auto append = [&](QByteArrayView more) {
        logical.last() += more;
        if (!encoding && more.contains(':'))
            encoding = encodingOfLine(logical.last());
    };
    for (const QByteArrayView line : lines) {
        if (!logical.isEmpty()) {
            if (!line.isEmpty() && isBlank(line.front())) {
                append(version21 ? line : line.sliced(1));
                continue;
            }
            if (encoding == Encoding::QuotedPrintable && logical.last().endsWith('=')) {
                logical.last().chop(1);
                append(line);
                continue;
            }
            if (encoding == Encoding::Base64 && !line.isEmpty() && !line.contains(':')) {
                append(line);
                continue;
            }
        }
        if (line.trimmed().isEmpty())
            continue;
        logical.append(QByteArray());
        encoding.reset();
        append(line);
    }
    return logical;
}

std::optional<QByteArray> fromQuotedPrintable(QByteArrayView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '=') {
            bytes += text[i];
            continue;
        }
        if (i + 2 >= text.size())
            return std::nullopt;
        const QByteArray hex = text.sliced(i + 1, 2).toByteArray();
        bool ok
            = std::isxdigit(static_cast<unsigned char>(hex[0])) && std::isxdigit(static_cast<unsigned char>(hex[1]));
        if (!ok)
            return std::nullopt;
        bytes += char(hex.toInt(&ok, 16));
        i += 2;
    }
    return bytes;
}

// The value as text: its transfer encoding undone, then read in its CHARSET. Without one it is
// UTF-8, as vCard 3.0 and 4.0 require (`utf8Only`: anything else is no text); 2.1 files that are not,
// by experience, come from Windows.
std::optional<QString> decodedText(const Property& property, bool utf8Only)
{
    QByteArray bytes = property.value;
    switch (encodingOf(property)) {
    case Encoding::QuotedPrintable: {
        auto decoded = fromQuotedPrintable(bytes);
        if (!decoded)
            return std::nullopt;
        bytes = *decoded;
        break;
    }
    case Encoding::Base64: {
        auto decoded = QByteArray::fromBase64Encoding(
            bytes.replace(' ', QByteArray()).replace('\t', QByteArray()), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return std::nullopt;
        bytes = *decoded;
        break;
    }
    case Encoding::Plain:
        break;
    }
    if (const auto charset = property.parameter("CHARSET")) {
        QStringDecoder decoder(charset->constData(), QStringDecoder::Flag::Stateless);
        if (!decoder.isValid())
            return std::nullopt;
        QString text = decoder(bytes);
        if (decoder.hasError())
            return std::nullopt;
        return text;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    if (utf8Only)
        return std::nullopt;
    QStringDecoder windows("windows-1252");
    return windows.isValid() ? windows(bytes) : QString::fromLatin1(bytes);
}

// Undoes the backslash escapes of a text value: "\n" is a line break, any other escaped character
// stands for itself ("\,", "\;", "\\").
QString unescaped(QStringView text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) {
            ++i;
            const bool newline = text[i] == QLatin1Char('n') || text[i] == QLatin1Char('N');
            plain += newline ? QChar(QLatin1Char('\n')) : text[i];
        } else {
            plain += text[i];
        }
    }
    return plain;
}

// The structured name N is "family;given;additional;prefixes;suffixes"; shown as one reads it.
QString nameFromStructured(QStringView structured)
{
    QList<QString> parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= structured.size(); ++i) {
        const bool end = i == structured.size();
        if (!end && structured[i] == QLatin1Char('\\')) {
            ++i;
            continue;
        }
        if (end || structured[i] == QLatin1Char(';')) {
            parts.append(unescaped(structured.mid(start, i - start)));
            start = i + 1;
        }
    }
    parts.resize(5);
    return QStringList { parts[3], parts[1], parts[2], parts[0], parts[4] }.join(QLatin1Char(' '));
}

enum class DateReading { Date, NotADate, Malformed };

// YYYY-MM-DD, YYYYMMDD, --MM-DD and --MMDD, also as the date part of a date-time.
DateReading readDate(const Property& property, OccasionDate* date)
{
    if (property.parameter("VALUE").value_or(QByteArray()).toLower() == "text")
        return DateReading::NotADate; // "circa 1800": a valid card, but no day to keep
    QByteArrayView text = QByteArrayView(property.value).trimmed();
    if (const qsizetype time = text.indexOf('T'); time >= 0)
        text = text.first(time);
    const bool yearless = text.startsWith("--");
    // A leap year stands in for an unknown one, so that --02-29 is a day.
    QByteArray digits = yearless ? "2000" + text.sliced(2).toByteArray() : text.toByteArray();
    if (digits.size() == 10 && digits[4] == '-' && digits[7] == '-')
        digits.remove(7, 1).remove(4, 1);
    else if (yearless && digits.size() == 9 && digits[6] == '-')
        digits.remove(6, 1);
    const bool allDigits = std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    const QDate read = digits.size() == 8 && allDigits
        ? QDate::fromString(QString::fromLatin1(digits), QStringLiteral("yyyyMMdd"))
        : QDate();
    if (!read.isValid())
        return DateReading::Malformed;
    date->month = read.month();
    date->day = read.day();
    date->year.reset();
    if (!yearless)
        date->year = read.year();
    if (const auto omitted = property.parameter("X-APPLE-OMIT-YEAR")) {
        bool number = false;
        const int omittedYear = omitted->toInt(&number);
        if (date->year == (number ? omittedYear : kOmittedYear))
            date->year.reset();
    }
    return DateReading::Date;
}

// The occasion whose date a property holds, or none. Android's property holds more than the date:
// the value is then cut down to the date. `labels` are the X-ABLABEL values by group.
const QString* occasionOf(Property& property, const QHash<QByteArray, QByteArray>& labels)
{
    const QByteArray& name = property.name;
    if (name == "BDAY")
        return &kBirthday;
    if (name == "ANNIVERSARY" || name == "X-ANNIVERSARY" || name == "X-EVOLUTION-ANNIVERSARY"
        || name == "X-KADDRESSBOOK-X-ANNIVERSARY")
        return &kWeddingAnniversary;
    // Apple: "item1.X-ABDATE:2010-06-19" with "item1.X-ABLabel:_$!<Anniversary>!$_"; other labels are
    // dates of no kind kept here.
    if (name == "X-ABDATE" && !property.group.isEmpty()
        && labels.value(property.group).trimmed().compare(kAppleAnniversaryLabel, Qt::CaseInsensitive) == 0)
        return &kWeddingAnniversary;
    // Android: "X-ANDROID-CUSTOM:vnd.android.cursor.item/contact_event;2010-06-01;1;;;", the date and
    // its type; the other types (custom, other) are passed over like other labels.
    if (name == "X-ANDROID-CUSTOM") {
        const QList<QByteArray> fields = property.value.split(';');
        if (fields.size() < 3 || fields[0].trimmed().compare(kAndroidEvent, Qt::CaseInsensitive) != 0)
            return nullptr;
        const QByteArray type = fields[2].trimmed();
        const QString* occasion = type == kAndroidAnniversary ? &kWeddingAnniversary
            : type == kAndroidBirthday                        ? &kBirthday
                                                              : nullptr;
        if (occasion)
            property.value = fields[1];
        return occasion;
    }
    return nullptr;
}

bool isCardLine(QByteArrayView line, QByteArrayView word)
{
    return line.trimmed().compare(word, Qt::CaseInsensitive) == 0;
}

// One card's lines between BEGIN:VCARD and END:VCARD; appends its rows or counts it as malformed.
void readCard(const QList<QByteArrayView>& lines, VCardImport& result)
{
    bool version21 = false;
    // vCard 3.0 and 4.0 are UTF-8 throughout; bytes that are not make the card unreadable.
    bool utf8Only = false;
    for (const QByteArrayView line : lines) {
        if (isCardLine(line, "VERSION:2.1"))
            version21 = true;
        else if (isCardLine(line, "VERSION:3.0") || isCardLine(line, "VERSION:4.0"))
            utf8Only = true;
    }
    bool broken = false;
    QList<Property> properties;
    QHash<QByteArray, QByteArray> labels;
    for (const QByteArray& line : unfold(lines, version21)) {
        auto property = parseProperty(line);
        if (!property || (utf8Only && !property->parameter("CHARSET") && !QByteArrayView(line).isValidUtf8())) {
            broken = true;
            continue;
        }
        if (property->name == "X-ABLABEL" && !property->group.isEmpty())
            labels.insert(property->group, property->value);
        properties.append(std::move(*property));
    }
    std::optional<Property> fullName;
    std::optional<Property> structuredName;
    QList<std::pair<const QString*, OccasionDate>> dates;
    // Address books write the same anniversary under two names; one row is enough.
    std::set<std::tuple<const QString*, int, int, int>> datesSeen;
    for (Property& property : properties) {
        if (property.name == "FN" && !fullName)
            fullName = property;
        else if (property.name == "N" && !structuredName)
            structuredName = property;
        else if (const QString* occasion = occasionOf(property, labels)) {
            OccasionDate date;
            const DateReading reading = readDate(property, &date);
            broken = broken || reading == DateReading::Malformed;
            if (reading == DateReading::Date
                && datesSeen.insert({ occasion, date.month, date.day, date.year.value_or(-1) }).second)
                dates.append({ occasion, date });
        }
    }
    QString name;
    if (fullName) {
        const auto text = decodedText(*fullName, utf8Only);
        broken = broken || !text;
        name = unescaped(text.value_or(QString())).simplified();
    }
    if (name.isEmpty() && structuredName) {
        const auto text = decodedText(*structuredName, utf8Only);
        broken = broken || !text;
        name = nameFromStructured(text.value_or(QString())).simplified();
    }
    // A card without a date offers nothing to add, so its name does not matter.
    if (broken || (name.isEmpty() && !dates.isEmpty())) {
        ++result.skipped.unreadable;
        return;
    }
    ++result.cards;
    for (const auto& [occasion, date] : dates) {
        OccasionRecord row;
        row.name = name;
        row.occasion = *occasion;
        setOccasionDate(row, date);
        result.rows.append(row);
        result.cardOfRow.append(result.cards - 1);
    }
}

// A file written in UTF-16 or UTF-32 (with a byte order mark) is read as the same text in UTF-8.
QByteArray asUtf8(QByteArrayView file)
{
    if (const auto encoding = QStringConverter::encodingForData(file)) {
        if (*encoding != QStringConverter::Utf8) {
            QStringDecoder decoder(*encoding);
            return QString(decoder(file)).toUtf8();
        }
        return file.sliced(3).toByteArray();
    }
    return file.toByteArray();
}

} // namespace

VCardImport readVCards(QByteArrayView file)
{
    VCardImport result;
    const QByteArray text = asUtf8(file);
    QList<QByteArrayView> card;
    bool inCard = false;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        QByteArrayView line = QByteArrayView(text).sliced(start, end - start);
        start = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (isCardLine(line, "BEGIN:VCARD")) {
            // A card that another one interrupts was cut short.
            if (inCard)
                ++result.skipped.unreadable;
            inCard = true;
            card.clear();
        } else if (inCard && isCardLine(line, "END:VCARD")) {
            readCard(card, result);
            inCard = false;
        } else if (inCard) {
            card.append(line);
        }
    }
    if (inCard)
        ++result.skipped.unreadable;
    return result;
}
