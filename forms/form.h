// Windows of the forms layer: one default instance per window class,
// load / show / modal show / hide / unload / release, a picture drawn from
// the top-left corner, and the window's own mouse and drop events.
#pragma once

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <typeindex>
#include <unordered_map>

class QEventLoop;
class QPainter;

namespace forms {

class Control;

enum class BorderStyle { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3 };
enum class StartPosition { Manual, CenterScreen, Default };

// A window's record: what its properties table says of the window itself.
struct WindowSpec {
    QString caption = QStringLiteral("Ostral5");
    QPixmap icon;                                   // none: the system's
    BorderStyle border = BorderStyle::FixedSingle;
    bool minButton = false;
    bool maxButton = false;
    QSize client;                                   // twips
    StartPosition start = StartPosition::CenterScreen;
    QPoint startAt;                                 // twips, for Manual
    QPixmap picture;
    std::optional<quint32> back;                    // 24-bit BGR; none: button face
    bool showInTaskbar = true;
    bool maximized = false;
    // The instance goes with its unload; the next use makes a fresh one.
    bool releasedAtUnload = false;
};

class Form : public QWidget {
    Q_OBJECT
public:
    Form();
    explicit Form(const WindowSpec& spec);
    ~Form() override;

    // Design-time properties (set in the constructor of a window class).
    void setCaption(const QString& caption);
    QString caption() const { return windowTitle(); }
    void setIcon(const QPixmap& icon);
    void setClientSize(int widthTwips, int heightTwips);
    void setBorder(BorderStyle style, bool minButton = false, bool maxButton = false);
    void setStartPosition(StartPosition p, int leftTwips = 0, int topTwips = 0);
    void setMaximized(bool maximized);
    void setShowInTaskbar(bool show);
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }
    void setBackColor(const QColor& c);
    QColor backColor() const { return m_backColor; }
    // The program's full-screen backdrop: every other window is kept above
    // it by the window manager (it is their transient parent).
    void setBackdrop();
    void setMousePointer(const QCursor& c) { setCursor(c); }

    // Life of the window.
    void load();              // creates the controls and runs the load handler, once per load
    void show();              // shows without waiting
    void showModal();         // returns once the window is hidden or unloaded
    void hide();
    void unload();
    void release();           // the default instance goes; the next use makes a fresh one
    bool isLoaded() const { return m_loaded; }
    int modalDepth() const { return int(m_loops.size()); }
    // Repaints the whole window at once (before a pause).
    void refresh();

    // Called by the forms layer.
    void deliverDragDrop(Control* source, float x, float y) ;
    void deliverDragOver(Control* source, float x, float y, int state);
    void exitLoops();
    // Run when the window's controls are discarded at unload (the window
    // description clears its member pointers and control arrays with it).
    void onDiscard(std::function<void()> f) { m_onDiscard.push_back(std::move(f)); }

protected:
    // Creates the controls with their design-time properties.
    virtual void design() {}
    virtual void Form_Load() {}
    virtual void Form_Unload() {}
    virtual void Form_Click() {}
    virtual void Form_MouseMove(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {}
    virtual void Form_MouseDown(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {}
    virtual void Form_DragDrop(Control* /*source*/, float /*x*/, float /*y*/) {}
    virtual void Form_DragOver(Control* /*source*/, float /*x*/, float /*y*/, int /*state*/) {}
    // The close box; the default unloads the window.
    virtual void Form_CloseBox() { unload(); }

    // Draws the window's picture from the top-left corner; a window may
    // draw it straight from its drawing instead of a stored picture.
    virtual void paintPicture(QPainter& p);
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void changeEvent(QEvent*) override;

private:
    void applyFlags();
    void place();
    void keepAboveOpener();
    void stackControls(QWidget* container);
    void discardControls();

    QPixmap m_picture;
    QColor m_backColor;
    BorderStyle m_border = BorderStyle::Sizable;
    bool m_minButton = false, m_maxButton = false, m_taskbar = true, m_maximized = false;
    StartPosition m_start = StartPosition::Default;
    QPoint m_startPos;
    QSize m_client{320, 240};
    bool m_loaded = false;
    bool m_placed = false;
    bool m_pressed = false;
    QList<QEventLoop*> m_loops;
    std::vector<std::function<void()>> m_onDiscard;
    bool m_releasedAtUnload = false;
};

// The default instances of the program's window classes.
class Forms {
public:
    template <class T> static T& get() {
        auto key = std::type_index(typeid(T));
        auto it = map().find(key);
        if (it != map().end() && it->second) return *static_cast<T*>(it->second.data());
        auto* f = new T();
        map()[key] = f;
        return *f;
    }
    template <class T> static bool exists() {
        auto it = map().find(std::type_index(typeid(T)));
        return it != map().end() && it->second;
    }
    static void release(Form* f);
    static void closeAll();      // hides every window and ends every modal show
    static void releaseAll();    // deletes every instance now (end of run, tests)
    static QList<Form*> all();

private:
    static std::unordered_map<std::type_index, QPointer<Form>>& map();
};

// Shorthand for the default instance.
template <class T> T& form() { return Forms::get<T>(); }

} // namespace forms
