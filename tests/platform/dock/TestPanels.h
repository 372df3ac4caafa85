#pragma once
// Small real panels for the dock tests, and a factory that makes them by key
// the way a panel group does (unknown keys give null).

#include "platform/dock/Dock.h"
#include "platform/dock/DockableWidget.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMap>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace docktest {

inline const QMap<QString, QString>& titles()
{
    static const QMap<QString, QString> map{{"odr", "委托"}, {"dal", "成交"}, {"pst", "持仓"},
                                            {"act", "账户"}, {"opt", "下单"}, {"msg", "消息"}};
    return map;
}

class TestPanel : public GK::IDockableWidget
{
public:
    TestPanel(const QString& key, int widgetId, int groupId = 1) : GK::IDockableWidget(key, widgetId)
    {
        setWindowTitle(titles().value(key, key));
        setPanelGroupID(groupId);
        setDockTradeType(1);
        auto* layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        layout->addWidget(edit);
        layout->addStretch();
    }
    QLineEdit* edit;
};

// Makes panels for known keys, records the order of the calls, and owns what it made.
class Factory
{
public:
    explicit Factory(int groupId = 1) : m_groupId(groupId) {}
    ~Factory()
    {
        for (auto& panel : m_made)
            delete panel.data();
    }
    GK::DockFactory function()
    {
        return [this](const GK::CLayoutPage* page) -> GK::IDockableWidget* {
            calls << page->panelId;
            if (!titles().contains(page->panelId))
                return nullptr;
            auto* panel = make(page->panelId);
            panel->setParam(page->param);
            panel->setPairID(page->pairId.toInt());
            panel->acquire();
            return panel;
        };
    }
    TestPanel* make(const QString& key)
    {
        auto* panel = new TestPanel(key, ++m_nextId, m_groupId);
        m_made << panel;
        return panel;
    }
    QStringList calls;

private:
    int m_groupId;
    int m_nextId = 0;
    QList<QPointer<TestPanel>> m_made;
};

// Runs the deletions the engine scheduled (outside a running event loop
// processEvents leaves them), until `condition` holds.
inline bool flushDeletes(const std::function<bool()>& condition)
{
    for (int round = 0; round < 10 && !condition(); ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    return condition();
}

inline std::unique_ptr<GK::ILayoutElement> parse(const char* json)
{
    return GK::ILayoutElement::fromJson(QJsonDocument::fromJson(json).object());
}

inline QString text(const GK::ILayoutElement* tree)
{
    return tree ? QString::fromUtf8(QJsonDocument(tree->toJson()).toJson(QJsonDocument::Compact))
                : QStringLiteral("null");
}

} // namespace docktest
