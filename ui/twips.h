#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QRect>
#include <QWidget>
#include <cstddef>
#include <optional>

// Layouts are designed in twips (1440 to the inch); the screen's logical DPI turns them into pixels.
struct Twips
{
    int left;
    int top;
    int width;
    int height;
};

int twipsToPixels(int twips);
int pixelsToTwips(int pixels);
QRect twipsToRect(const Twips& twips);

// Remembers a control's designed place (in pixels of the design, inside its parent), which fitToFont()
// (fontfit.h) starts from.
void setDesignedPlace(QWidget* control, const QRect& designed);
// The place setDesignedPlace() remembered; none for a control not placed from a design.
std::optional<QRect> designedPlace(const QWidget* control);

// Creates a named control at its designed place: the name is typed once and serves as objectName.
template <typename Control> Control* makeControl(QWidget* parent, const char* name, const Twips& geometry)
{
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    setDesignedPlace(control, twipsToRect(geometry));
    return control;
}

// What a row of a layout table makes.
enum class ControlKind {
    Label, //!< QLabel
    Field, //!< QLineEdit
    Button, //!< QPushButton, never a default button: Enter does not press it unless it has the focus
    CheckBox, //!< QCheckBox
    ScrollBar, //!< QScrollBar, vertical, drawn by Fusion under any style: a spinner is too short for most
};

// Creates a named control of that kind at its designed place; a caption, where given, becomes its text:
// translated in `context` where one is given, save a field's, which is data.
QWidget* makeControl(QWidget* parent,
    const char* name,
    ControlKind kind,
    const Twips& geometry,
    const char* caption,
    const char* context = nullptr);

// One control of a window's layout: name (its objectName), kind, place, caption (none for a scroll bar or a
// field left empty), where the window keeps the control, if it does (storeIn<&Window::member>), and the
// name a screen reader says for it where its caption does not tell it apart: the label beside it, with the
// row where one label serves several rows.
template <typename Window> struct LayoutRow
{
    const char* name;
    ControlKind kind;
    Twips geometry;
    const char* caption = nullptr;
    void (*store)(Window&, QWidget*) = nullptr;
    const char* spokenName = nullptr;
};

namespace LayoutDetail {
template <typename Member> struct MemberOf;
template <typename Window, typename Control> struct MemberOf<Control * Window::*>
{
    using WindowType = Window;
    using ControlType = Control;
};
} // namespace LayoutDetail

// Keeps a row's control in the window's member of the control's own type.
template <auto Member>
void storeIn(typename LayoutDetail::MemberOf<decltype(Member)>::WindowType& window, QWidget* control)
{
    using Control = typename LayoutDetail::MemberOf<decltype(Member)>::ControlType;
    window.*Member = qobject_cast<Control*>(control);
    Q_ASSERT_X(window.*Member, "storeIn", "the row's kind makes another type than the member's");
}

// Creates the controls of a layout table in its order, which is also their stacking order. Captions and
// spoken names are translated in the window's class name as context: the tables mark them with
// QT_TRANSLATE_NOOP("frmAlarm", …).
template <typename Window, std::size_t N>
void makeControls(Window& window, QWidget* parent, const LayoutRow<Window> (&layout)[N])
{
    const char* context = Window::staticMetaObject.className();
    for (const LayoutRow<Window>& row : layout) {
        QWidget* control = makeControl(parent, row.name, row.kind, row.geometry, row.caption, context);
        if (row.spokenName)
            control->setAccessibleName(QCoreApplication::translate(context, row.spokenName));
        if (row.store)
            row.store(window, control);
    }
}

// Tab moves through the controls in this order.
void setTabChain(const QList<QWidget*>& order);

// The sans serif face the twips layouts were drawn for, or the closest one installed. The windows show the
// desktop's own font; this one is the measure their twips were drawn against.
QFont designFont(int pointSize, QFont::Weight weight = QFont::Normal);

// Moves a top-level window, without resizing it, to the centre of its screen.
void centreOnScreen(QWidget* window);
