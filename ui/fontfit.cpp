#include "fontfit.h"

#include "twips.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <vector>

QFont scaledFont(QFont font, qreal factor)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(qRound(font.pixelSize() * factor));
    return font;
}

namespace {

// How wide a font runs: the mean advance of the Latin letters, a fairer measure than the font's own average
// character width, which fonts fill in differently.
qreal letterWidth(const QFont& font)
{
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return QFontMetricsF(font).horizontalAdvance(letters) / qreal(letters.size());
}

QString shownText(QString caption)
{
    // "&&" shows one ampersand; a single one marks the access key and does not show.
    caption.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return caption;
}

int advance(const QWidget* control, const QString& text)
{
    return int(std::ceil(QFontMetricsF(control->font()).horizontalAdvance(shownText(text))));
}

// A check box whose caption is the label beside it (its buddy) shows only its box.
bool captionShownBeside(const QCheckBox* box)
{
    const QList<QLabel*> labels = box->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    return std::any_of(labels.cbegin(), labels.cend(), [box](const QLabel* label) { return label->buddy() == box; });
}

int longestWord(const QWidget* control, const QString& text)
{
    int longest = 0;
    for (const QString& word : shownText(text).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        longest = std::max(longest, advance(control, word));
    return longest;
}

// What a control's own text needs across, margins included; 0 where it has none of its own.
int neededWidth(const QWidget* control)
{
    const QStyle* style = control->style();
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().trimmed().isEmpty())
            return 0;
        const QMargins margins = label->contentsMargins();
        const int around = margins.left() + margins.right() + 2 * label->margin() + std::max(label->indent(), 0);
        return around + (label->wordWrap() ? longestWord(label, label->text()) : advance(label, label->text()));
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(control)) {
        if (box->text().isEmpty() || captionShownBeside(box))
            return 0;
        return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box)
            + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box) + advance(box, box->text());
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        if (button->text().isEmpty())
            return 0;
        return advance(button, button->text()) + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
            + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    }
    return 0;
}

// What a control needs from top to bottom, for the width it now has.
int neededHeight(const QWidget* control, int width)
{
    const int line = QFontMetrics(control->font()).height();
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().trimmed().isEmpty())
            return 0;
        return label->wordWrap() ? label->heightForWidth(width) : line;
    }
    if (qobject_cast<const QLineEdit*>(control))
        return line + 2 + 2 * control->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control);
    if (qobject_cast<const QPushButton*>(control) || qobject_cast<const QCheckBox*>(control))
        return line + 2;
    return 0;
}

// One axis of the layout: the design's pixels spread by the font's factor, plus the room let in at cuts.
class Axis
{
public:
    explicit Axis(qreal factor)
        : m_factor(factor)
    {
    }
    int operator()(int designed) const
    {
        int placed = qRound(designed * m_factor);
        for (const auto& [at, room] : m_cuts) {
            if (at > designed)
                break;
            placed += room;
        }
        return placed;
    }
    // Everything from `at` on moves further by `room`: what lay apart stays apart.
    void cut(int at, int room) { m_cuts[at] += room; }

private:
    qreal m_factor;
    std::map<int, int> m_cuts;
};

struct Placed
{
    QWidget* control;
    QRect designed; //!< in the root's pixels of the design
    QRect fitted; //!< in the root's pixels, left to right
};

// The controls of one window and their places, applied again when the window's size or direction changes.
class Placement final : public QObject
{
public:
    Placement(QWidget* root, OnResize onResize)
        : QObject(root)
        , m_root(root)
        , m_onResize(onResize)
    {
        setObjectName(QStringLiteral("TwipsPlacement"));
        root->installEventFilter(this);
    }

    QSize fit(const QSize& designed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Where something else moves the controls on a resize, it keeps the direction they were placed in.
        if (watched == m_root && m_onResize == OnResize::KeepPlaces
            && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange))
            apply();
        return QObject::eventFilter(watched, event);
    }

private:
    void collect(QWidget* parent, const QPoint& offset);
    void fitAxis(Axis& axis, int rootLength, Qt::Orientation orientation);
    QRect fittedOf(const QWidget* control) const;
    void apply();

    QWidget* m_root;
    OnResize m_onResize;
    std::vector<Placed> m_placed;
};

void Placement::collect(QWidget* parent, const QPoint& offset)
{
    for (QObject* child : parent->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow())
            continue;
        const std::optional<QRect> designed = designedPlace(control);
        if (!designed)
            continue;
        const QRect place = designed->translated(offset);
        m_placed.push_back({ control, place, QRect() });
        if (qobject_cast<QGroupBox*>(control))
            collect(control, place.topLeft());
    }
}

QRect Placement::fittedOf(const QWidget* control) const
{
    for (const Placed& placed : m_placed) {
        if (placed.control == control)
            return placed.fitted;
    }
    return QRect(QPoint(0, 0), m_root->size());
}

QSize Placement::fit(const QSize& designed)
{
    m_placed.clear();
    collect(m_root, QPoint(0, 0));
    const QFont design = designFont(8);
    const QFont shown = m_root->font();
    Axis across(std::max(1.0, letterWidth(shown) / letterWidth(design)));
    Axis down(std::max(1.0, QFontMetricsF(shown).height() / QFontMetricsF(design).height()));
    fitAxis(across, designed.width(), Qt::Horizontal);
    fitAxis(down, designed.height(), Qt::Vertical);
    const QSize fitted(across(designed.width()), down(designed.height()));
    m_root->resize(fitted);
    apply();
    return fitted;
}

// Left to right by right edges, then top to bottom by bottom edges with the widths known (a wrapped label
// needs fewer lines when wider): a cut lets in room for the control ending there, and only moves or widens
// the controls met later.
void Placement::fitAxis(Axis& axis, int rootLength, Qt::Orientation orientation)
{
    const bool across = orientation == Qt::Horizontal;
    const auto start = [across](const QRect& r) { return across ? r.left() : r.top(); };
    const auto end = [across](const QRect& r) { return across ? r.left() + r.width() : r.top() + r.height(); };
    // Across, the band is the rows the control spans as designed; down, the columns it now spans.
    const auto sharesBand = [across](const Placed& a, const Placed& b) {
        return across ? b.designed.top() < a.designed.bottom() + 1 && a.designed.top() < b.designed.bottom() + 1
                      : b.fitted.left() <= a.fitted.right() && a.fitted.left() <= b.fitted.right();
    };
    std::vector<Placed*> order;
    for (Placed& placed : m_placed)
        order.push_back(&placed);
    std::stable_sort(order.begin(), order.end(),
        [&end](const Placed* a, const Placed* b) { return end(a->designed) < end(b->designed); });
    std::map<const QWidget*, int> grown;
    for (Placed* placed : order) {
        const QRect& d = placed->designed;
        const int needed
            = across ? neededWidth(placed->control) : neededHeight(placed->control, placed->fitted.width());
        const int shortBy = needed - (axis(end(d)) - axis(start(d)));
        if (shortBy <= 0)
            continue;
        // Free room up to the next control in its band, or the edge of its group box or window.
        const QWidget* parent = placed->control->parentWidget();
        int limit = parent == m_root ? axis(rootLength) : INT_MAX;
        for (const Placed& other : m_placed) {
            const QMargins margins = parent->contentsMargins();
            if (other.control == parent)
                limit = std::min(limit, axis(end(other.designed)) - (across ? margins.right() : margins.bottom()));
            else if (other.control != placed->control && start(other.designed) >= end(d) && sharesBand(*placed, other)
                && !other.control->isAncestorOf(placed->control))
                limit = std::min(limit, axis(start(other.designed)));
        }
        const int room = std::max(0, limit - axis(end(d)));
        if (shortBy > room)
            axis.cut(end(d), shortBy - room);
        grown[placed->control] = std::min(shortBy, room);
    }
    for (Placed& placed : m_placed) {
        const QRect& d = placed.designed;
        const auto it = grown.find(placed.control);
        const int length = axis(end(d)) - axis(start(d)) + (it == grown.end() ? 0 : it->second);
        if (across) {
            placed.fitted.setLeft(axis(start(d)));
            placed.fitted.setWidth(length);
        } else {
            placed.fitted.setTop(axis(start(d)));
            placed.fitted.setHeight(length);
        }
    }
}

// Inside their parents; right to left, mirrored in the parent's width.
void Placement::apply()
{
    const bool mirrored = m_root->layoutDirection() == Qt::RightToLeft;
    for (const Placed& placed : m_placed) {
        QWidget* parent = placed.control->parentWidget();
        const QRect parentPlace = parent == m_root ? QRect(QPoint(0, 0), m_root->size()) : fittedOf(parent);
        QRect place = placed.fitted.translated(parent == m_root ? QPoint(0, 0) : -parentPlace.topLeft());
        if (mirrored)
            place.moveLeft(parentPlace.width() - place.left() - place.width());
        placed.control->setGeometry(place);
    }
}

} // namespace

QSize fitToFont(QWidget* root, const QSize& designed, OnResize onResize)
{
    auto* placement = root->findChild<Placement*>(QStringLiteral("TwipsPlacement"), Qt::FindDirectChildrenOnly);
    if (!placement)
        placement = new Placement(root, onResize);
    return placement->fit(designed);
}
