// Windows described as data: one record for the window, one row per
// control, in the order of the window's control table.
//
//   FrmMain::FrmMain() : Form({.caption = "Ostral5", .client = {12000, 9000},
//                              .picture = pics::picture("after3e/board")}) {}
//   void FrmMain::design() {
//       build(*this, {
//           label("LabTitre").at(3000, 120, 3495, 255).caption("Choix du niveau")
//               .font(kMsSansSerif, 8.25, Bold).fore(0x000080).centred().transparent().to(LabTitre),
//           pictureBox("PicSource").index(1).at(...).picture(...).in(PicSource),
//           button("CmdQuit").inside("PicSCore").at(...).caption("Quitter").onClick([this] { unload(); }),
//       });
//   }
//
// A row's `to(member)` and `in(array)` bind the made control to the window's
// member pointer or control array; the window's unload clears them again, so
// no member ever points at a discarded control.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

#include <QCursor>
#include <QPixmap>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace forms {

// Font styles for Row::font.
enum FontStyle { Regular = 0, Bold = 1, Italic = 2, Underline = 4 };
inline const QString kArial = QStringLiteral("Arial");
inline const QString kComicSansMS = QStringLiteral("Comic Sans MS");
inline const QString kMsSansSerif = QStringLiteral("MS Sans Serif");

enum class Kind { Label, Button, Image, PictureBox, Frame, Line, Shape, ListBox, TextBox, Timer };

class Row {
public:
    Row(Kind kind, const QString& name) : m_kind(kind), m_name(name) {}

    Kind kind() const { return m_kind; }
    const QString& name() const { return m_name; }
    int indexValue() const { return m_index; }
    const QString& container() const { return m_container; }

    // Place: index in its control array, container (by name; the window by
    // default), rectangle in twips (a width or height below 0 keeps the size).
    Row& index(int i) { m_index = i; return *this; }
    Row& inside(const QString& container) { m_container = container; return *this; }
    Row& at(int left, int top, int width = -1, int height = -1);
    Row& at(const QRect& twips) { return at(twips.x(), twips.y(), twips.width(), twips.height()); }
    Row& points(int x1, int y1, int x2, int y2);   // a line, twips

    // Looks.
    Row& caption(const QString& text);
    Row& font(const QString& family, double points, int style = Regular);
    Row& fore(quint32 bgr);
    Row& fore(SysColor c);
    Row& back(quint32 bgr);
    Row& back(SysColor c);
    // A list's selected row: its background and text.
    Row& selection(quint32 back, quint32 fore);
    Row& align(Align a);
    Row& centred() { return align(Align::Center); }
    Row& transparent();
    Row& border(bool on = true);
    Row& noBorder() { return border(false); }
    Row& wrap();
    Row& autoSize();
    Row& stretch();
    Row& flat();
    Row& noMnemonic();
    Row& picture(const QPixmap& pm);
    Row& pointer(const QCursor& c);
    Row& tip(const QString& text);
    Row& shape(Shape::Kind k);
    Row& borderColor(quint32 bgr);
    Row& borderWidth(int px);
    Row& fill(quint32 bgr);
    Row& hidden();
    Row& disabled();
    // Drag: starts on the mouse press, with this pointer while dragging.
    Row& dragged(const QCursor& icon);
    // A timer's period in milliseconds (0: stopped).
    Row& interval(int ms);

    // Handlers of a single control.
    Row& onClick(std::function<void()> f);
    Row& onDblClick(std::function<void()> f);
    Row& onMouseDown(std::function<void(int, int, float, float)> f);
    Row& onMouseMove(std::function<void(int, int, float, float)> f);
    Row& onMouseUp(std::function<void(int, int, float, float)> f);
    Row& onDragDrop(std::function<void(Control*, float, float)> f);
    Row& onDragOver(std::function<void(Control*, float, float, int)> f);
    Row& onTimer(std::function<void()> f);
    Row& onChange(std::function<void()> f);

    // A control of a class derived from the row's kind (the kit's FitLabel
    // for a label row), made in place of the kind's own class.
    template <class T> Row& as() {
        m_make = [](QWidget* parent) -> QObject* { return new T(parent); };
        return *this;
    }

    // Anything else, on the made control.
    template <class T> Row& then(std::function<void(T*)> f) {
        m_steps.push_back([f](QObject* o) { f(cast<T>(o)); });
        return *this;
    }

    // Binds the made control to a member pointer, or adds it to a control
    // array at its index.
    template <class T> Row& to(T*& member) {
        T** where = &member;
        m_bind = [where](QObject* o, int) { *where = cast<T>(o); };
        m_unbind = [where] { *where = nullptr; };
        return *this;
    }
    template <class T> Row& in(ControlArray<T>& array) {
        ControlArray<T>* where = &array;
        m_bind = [where](QObject* o, int index) { where->add(index, cast<T>(o)); };
        m_unbind = [where] { where->clear(); };
        return *this;
    }

private:
    friend class RowBuilder;
    template <class T> static T* cast(QObject* o) {
        if (auto* t = dynamic_cast<T*>(o)) return t;
        throw std::logic_error("a window row binds a control to a member of another kind");
    }
    Row& step(std::function<void(QObject*)> f) { m_steps.push_back(std::move(f)); return *this; }

    Kind m_kind;
    QString m_name;
    int m_index = -1;
    QString m_container;
    std::function<QObject*(QWidget*)> m_make;
    std::vector<std::function<void(QObject*)>> m_steps;
    std::function<void(QObject*, int)> m_bind;
    std::function<void()> m_unbind;
};

using Rows = std::vector<Row>;

inline Row label(const QString& name) { return Row(Kind::Label, name); }
inline Row button(const QString& name) { return Row(Kind::Button, name); }
inline Row image(const QString& name) { return Row(Kind::Image, name); }
inline Row pictureBox(const QString& name) { return Row(Kind::PictureBox, name); }
inline Row frame(const QString& name) { return Row(Kind::Frame, name); }
inline Row line(const QString& name) { return Row(Kind::Line, name); }
inline Row shape(const QString& name) { return Row(Kind::Shape, name); }
inline Row listBox(const QString& name) { return Row(Kind::ListBox, name); }
inline Row textBox(const QString& name) { return Row(Kind::TextBox, name); }
inline Row timer(const QString& name) { return Row(Kind::Timer, name); }

// Makes the controls of the rows on the window, in order (later rows lie
// above earlier ones of the same layer), and binds them. Called from design().
void build(Form& window, const Rows& rows);

} // namespace forms
