#pragma once
// Base widgets of the framework: event widgets, top-level windows with their
// own frame, buttons and the widget lists that lay out window content.

#include "platform/utils/Export.h"
#include "platform/widgets/EventWidget.h"

#include <QBoxLayout>
#include <QHash>
#include <QList>
#include <QRect>
#include <QSplitter>
#include <QToolButton>
#include <QWidget>

class QPainter;

namespace GK {

// A plain event widget that can be marked active (the dock system's focus frame).
class CASEMENT_PLATFORM_EXPORT CBaseWidget : public CEventWidgetT<QWidget>
{
    Q_OBJECT
public:
    explicit CBaseWidget(QWidget* parent = nullptr);
    explicit CBaseWidget(const QString& text, QWidget* parent = nullptr);

    bool isActive() const { return m_active; }
    virtual void setActive(bool active, bool notify = true);
    QString text() const { return m_text; }

Q_SIGNALS:
    void sigActiveChanged(bool active);

private:
    QString m_text;
    bool m_active = false;
};

// A top-level window that knows its screen and shown state, and can be put
// back on a screen that exists.
class CASEMENT_PLATFORM_EXPORT CBaseWindow : public CEventWidgetT<QWidget>
{
    Q_OBJECT
public:
    explicit CBaseWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Whether the window is shown (not hidden, not minimised).
    bool shown() const;
    bool maximized() const;
    // The index of the screen that holds the window's centre.
    int currentScreen() const;
    // Shows the window maximised on screen `screen` (-1: the primary screen).
    virtual void showInScreen(int screen);
    // The same, restoring later to `normal`; a rectangle too small for the window's minimum, or
    // larger than the screen, gives way to one that leaves the window room on that screen.
    void showInScreen(int screen, const QRect& normal);
    // Where the window stands when it is not maximised: what a layout record keeps.
    QRect normalRect() const { return isMaximized() ? normalGeometry() : geometry(); }
    // Shows the window with `rect`, moved onto an existing screen and cut to a usable size.
    virtual void showInRect(const QRect& rect);
    // The rectangle `rect` brought onto the screen that holds most of it, or the primary screen.
    static QRect fitToScreens(const QRect& rect, const QSize& minimum = QSize(320, 240));
    // The same against given available screen areas, `primary` indexing the primary one.
    static QRect fitToScreens(const QRect& rect, const QList<QRect>& screens, int primary,
                              const QSize& minimum);
};

// A frameless top-level window with its own title area: it can be moved by
// its title area, resized by its border and maximised; subclasses place
// their content in resetLayout().
class CASEMENT_PLATFORM_EXPORT CCustomWindow : public CBaseWindow
{
    Q_OBJECT
public:
    explicit CCustomWindow(int titleHeight, QWidget* parent = nullptr,
                           Qt::WindowFlags flags = Qt::WindowFlags());
    // The same, with theme images drawn as the window's background: one for the normal window,
    // one while it is maximised.
    CCustomWindow(int titleHeight, const QString& backgroundImage, const QString& maximizedBackgroundImage,
                  QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    int titleHeight() const { return m_titleHeight; }
    int borderMargin() const;
    // Paints, in `widget`'s coordinates, what the window itself shows under `region` of that
    // descendant: the background, and the title band's colour where the band reaches. A part
    // of the content that is opaque paints this first, so it looks as if the window showed
    // through, while its own changes leave the window unpainted.
    void paintBackdrop(QPainter& painter, const QWidget* widget, const QRegion& region) const;
    void toggleMaximized();
    // The edges that a press at `pos` (window coordinates) would resize; none while maximised.
    Qt::Edges edgesAt(const QPoint& pos) const;

protected:
    // Lays out the content for the window size `size`.
    virtual void resetLayout(QSize size);
    // Whether a press at `pos` (window coordinates) may move the window.
    virtual bool isMoveArea(const QPoint& pos) const;

    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void updateCursor(const QPoint& pos);
    int m_titleHeight;
    QString m_backgroundImage;
    QString m_maximizedBackgroundImage;
    // A press in the move area starts a move only once the pointer travels, so
    // that clicks and double-clicks on the title stay clicks.
    bool m_movePending = false;
    bool m_manualMove = false;
    QPoint m_pressGlobal;
    QPoint m_pressTopLeft;
};

// A flat tool button with an icon from the theme, a tool tip and a button id;
// a click raises the UI event 5 with the id.
class CASEMENT_PLATFORM_EXPORT CPushButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CPushButton(int id, const QString& imageKey, QWidget* parent = nullptr);
    int buttonId() const { return m_id; }
    void setImage(const QString& imageKey);
    QString image() const { return m_imageKey; }
    QSize sizeHint() const override;

private:
    void reloadIcon();
    int m_id;
    QString m_imageKey;
};

// A row or column of widgets: fixed ones at their size, stretch ones sharing the rest.
class CASEMENT_PLATFORM_EXPORT CWidgetList : public CBaseWidget
{
    Q_OBJECT
public:
    explicit CWidgetList(Qt::Orientation orientation, QWidget* parent = nullptr);
    void addFixedWidget(QWidget* widget);
    void addStretchWidget(QWidget* widget, int stretch);
    void insertFixedWidget(int index, QWidget* widget);
    void removeWidget(QWidget* widget);
    QWidget* widgetAt(int index) const;
    int count() const;
    void setSpacing(int spacing);
    void setMargins(int margins);

private:
    QBoxLayout* m_layout;
};

// Like CWidgetList, but the user can drag the borders between the widgets.
class CASEMENT_PLATFORM_EXPORT CDragWidgetList : public CBaseWidget
{
    Q_OBJECT
public:
    explicit CDragWidgetList(Qt::Orientation orientation, QWidget* parent = nullptr);
    void addFixedWidget(QWidget* widget);
    void addStretchWidget(QWidget* widget, int stretch);
    void insertFixedWidget(int index, QWidget* widget);
    void removeWidget(QWidget* widget);
    void clear();
    QWidget* widgetAt(int index) const;
    int count() const;
    void updateLength();
    void setDragEnabled(bool enabled);
    void setSplitterColor(const QColor& color);
    // The handles take the theme colour of `key`, now and at every change of theme.
    void setSplitterColorKey(const QString& key);
    QSplitter* splitter() const { return m_splitter; }
    bool isDragEnabled() const { return m_dragEnabled; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyDragEnabled();
    QString m_splitterColorKey;
    void applyLengths();
    void storeFixedLengths();
    QSplitter* m_splitter;
    bool m_dragEnabled = true;
    QHash<QWidget*, int> m_stretch;     // 0 for a fixed widget
    QHash<QWidget*, int> m_fixedLength; // what a fixed widget keeps when the list resizes
};

} // namespace GK
