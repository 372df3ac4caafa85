// The data trees of the quote graph area and the quote graph panel: which
// events the user's double-clicks and check marks raise, and how opening a
// sample model reaches the model terminal.

#include "platform/panels/DataTrees.h"
#include "core/CPositionPanelGroup.h"
#include "core/CUiManager.h"
#include "platform/panels/KeyedPanels.h"
#include "platform/panels/QuoteGraphPanel.h"
#include "platform/widgets/SeriesChart.h"
#include "platform/widgets/SplitButtonContainer.h"
#include "platform/widgets/Style.h"
#include "support/Fixture.h"
#include "windows/CNavigationTreeWidget.h"
#include "windows/CPositionPanelGroupWindow.h"
#include "windows/WindowEvents.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace TC;
using casement::test::CasementTest;

namespace {

// One recorded event, compared on all five fields, so a test that lists its expected events also
// pins their ids, parameters and order.
struct Raised
{
    int type;
    int id;
    int param;
    QString text;
    QStringList sectors; // the set behind the data pointer, sorted
    bool operator==(const Raised& o) const
    {
        return type == o.type && id == o.id && param == o.param && text == o.text && sectors == o.sectors;
    }
};

// Lets a failed comparison print the events readably, the fields parted by slashes and the sectors
// by commas.
std::ostream& operator<<(std::ostream& out, const Raised& r)
{
    return out << r.type << "/" << r.id << "/" << r.param << "/" << r.text.toStdString() << "/"
               << r.sectors.join(",").toStdString();
}

// Stands where the group window stands: records what the trees raise.
class Recorder : public GK::CBaseWidget
{
public:
    // The data pointer has no type of its own, so it is read as a set of names only for the sector
    // event and only when it is not null. The names are copied out during the call, so the record
    // does not depend on the sender's set afterwards. They are sorted because a QSet has no fixed
    // order and the comparison needs one.
    bool handleEvent(int type, int id, int param, QString text, void* data) override
    {
        QStringList names;
        if (type == ID_EVENT_SWITCH_SECTOR && data) {
            names = static_cast<QSet<QString>*>(data)->values();
            names.sort();
        }
        raised.push_back({type, id, param, text, names});
        return true;
    }
    // Hands over the events and leaves the recorder empty, so each check sees just what was raised
    // since the last one.
    std::vector<Raised> take() { return std::exchange(raised, {}); }
    std::vector<Raised> raised;
};

struct Trees
{
    // Must stay above `trees`: members are initialised in the order of declaration, and the tree
    // widget is given this one's address.
    Recorder window;
    CNavigationTreeWidget* trees = new CNavigationTreeWidget(0, &window);

    // Takes the first item, walking the tree from the top, whose first column equals the text, and
    // emits the tree's signal directly, without a mouse event or a visible window. A missing item
    // fails the test, but the assertion leaves only this helper and the test runs on.
    void doubleClick(QTreeWidget* tree, const char* text)
    {
        QTreeWidgetItem* item = nullptr;
        for (QTreeWidgetItemIterator it(tree); *it && !item; ++it)
            if ((*it)->text(0) == QString::fromUtf8(text))
                item = *it;
        ASSERT_NE(item, nullptr) << text;
        Q_EMIT tree->itemDoubleClicked(item, 0);
    }
};

} // namespace

TEST_F(CasementTest, SectorDoubleClicksSwitchTheGraphOrOpenOutsideData)
{
    Trees t;
    EXPECT_EQ(t.trees->tabControl()->tabText(0), "板块");
    EXPECT_EQ(t.trees->tabControl()->tabText(2), "模型");
    // The hidden tab keeps its place, which is why the tabs after it are still found at 2 and 3.
    EXPECT_FALSE(t.trees->tabControl()->isTabVisible(1));
    EXPECT_EQ(t.trees->tabControl()->tabText(3), "扩展数据");
    struct Case
    {
        const char* item;
        std::vector<Raised> raised;
    };
    // A double-click sends no set with the sector event, so the last field stays empty and the
    // text alone names the sector. The item for outside data raises a different event, with its
    // own id and parameter.
    const Case cases[] = {
        {"沪深300", {{ID_EVENT_SWITCH_SECTOR, 2, 0, "沪深300", {}}}},
        {"外部数据", {{ID_EVENT_OPEN_OUTSIDE_DATA, 8, 86400, "外部数据", {}}}},
        {"行业板块", {{ID_EVENT_SWITCH_SECTOR, 3, 0, "行业板块", {}}}},
        {"银行", {{ID_EVENT_SWITCH_SECTOR, 2, 0, "银行", {}}}},
    };
    for (const Case& c : cases) {
        t.doubleClick(t.trees->sectorTree(), c.item);
        EXPECT_EQ(t.window.take(), c.raised) << c.item;
    }
}

TEST_F(CasementTest, CheckedPositionSectorsComeFromOneRoot)
{
    Trees t;
    CSectorTree* tree = t.trees->sectorTree();
    // Emitting the signal does not toggle the box as a real click would, so the helper sets the
    // state itself and then reports the click.
    auto click = [&](const char* text, Qt::CheckState state) {
        QTreeWidgetItem* item = tree->findItem(QString::fromUtf8(text));
        item->setCheckState(0, state); // as the check box does before the click arrives
        Q_EMIT tree->itemClicked(item, 0);
    };
    click("一号产品持仓", Qt::Checked);
    click("二号产品持仓", Qt::Checked);
    // The text names the item just clicked, while the set holds all that are checked so far: one
    // name after the first click, two after the second.
    EXPECT_EQ(t.window.take(),
              (std::vector<Raised>{
                  {ID_EVENT_SWITCH_SECTOR, 3, 1, "一号产品持仓", {"一号产品持仓"}},
                  {ID_EVENT_SWITCH_SECTOR, 3, 1, "二号产品持仓", {"一号产品持仓", "二号产品持仓"}},
              }));
    // Another root drops the earlier marks first.
    click("期货一号持仓", Qt::Checked);
    // Just one event comes, with one name in its set: clearing the marks under the other root
    // raises nothing of its own.
    EXPECT_EQ(t.window.take(),
              (std::vector<Raised>{{ID_EVENT_SWITCH_SECTOR, 3, 1, "期货一号持仓", {"期货一号持仓"}}}));
    EXPECT_EQ(tree->findItem("一号产品持仓")->checkState(0), Qt::Unchecked);
    EXPECT_EQ(t.trees->checkedRoot(), "期货持仓");
    // Double-clicking the last checked one unchecks it, and an empty set is not sent.
    t.doubleClick(tree, "期货一号持仓");
    EXPECT_EQ(tree->findItem("期货一号持仓")->checkState(0), Qt::Unchecked);
    EXPECT_TRUE(t.window.take().empty());

    // A click in another column still names the sector by the item's own text.
    QTreeWidgetItem* item = tree->findItem("一号产品持仓");
    // The mark is set in column 1 here, yet both the event's text and its set must hold the name
    // from column 0.
    item->setCheckState(1, Qt::Checked);
    Q_EMIT tree->itemClicked(item, 1);
    EXPECT_EQ(t.window.take(),
              (std::vector<Raised>{{ID_EVENT_SWITCH_SECTOR, 3, 1, "一号产品持仓", {"一号产品持仓"}}}));
}

TEST_F(CasementTest, ExtendedDataOpensOnlyItemsWithARecord)
{
    Trees t;
    CExtendDataListTree* tree = t.trees->extendDataTree();
    // These items raise nothing at all when double-clicked, so the recorder must be empty after
    // each.
    for (const char* silent : {"宏观经济指标", "社融规模", "产品数据"}) {
        t.doubleClick(tree, silent);
        EXPECT_TRUE(t.window.take().empty()) << silent;
    }
    t.doubleClick(tree, "产品净值");
    t.doubleClick(tree, "GDP同比");
    // Both double-clicks are gathered before the check, so their order counts as well. The two
    // records differ in id and parameter: 4 and 1 for the first, 8 and 86400 for the second.
    EXPECT_EQ(t.window.take(), (std::vector<Raised>{{ID_EVENT_OPEN_OUTSIDE_DATA, 4, 1, "产品净值", {}},
                                                    {ID_EVENT_OPEN_OUTSIDE_DATA, 8, 86400, "GDP同比", {}}}));
    EXPECT_EQ(t.trees->positionSectorKind("期货一号持仓"), 1);
    EXPECT_EQ(t.trees->positionSectorKind("银行"), 2);
}

TEST_F(CasementTest, OpeningASampleModelReachesTheModelTerminal)
{
    // The path is tested in two halves. The recorder stops the tree's event here, so the test then
    // makes the call on a quote graph itself, with the same model name.
    Trees t;
    t.doubleClick(t.trees->indexTree(), "双均线择时");
    ASSERT_EQ(t.window.take(), (std::vector<Raised>{{ID_EVENT_UPDATE_INDEX, 0, 0, "双均线择时", {}}}));

    // The group window hands the name to its quote graph, wired to the UI manager.
    CUiManager* ui = utils::CSingletonT<CUiManager>::instance();
    CQuoteGraphMainPanel graph(1000, 5);
    graph.createDefault();
    // These connections are matched by the text of their signatures at run time, so a changed
    // parameter type still compiles. Qt then only prints a warning, which the message handler
    // turns into a failure. They must be in place before updateIndex, since a signal emitted
    // earlier would not reach the slots.
    QObject::connect(&graph, SIGNAL(sigFormulaData(int, QString, se::RPCGroupResultPtr)), ui,
                     SLOT(slotFormulaData(int, QString, se::RPCGroupResultPtr)));
    QObject::connect(&graph, SIGNAL(sigFormulaAllData(int, QString, void*)), ui,
                     SLOT(slotFormulaAllData(int, QString, void*)));
    QObject::connect(&graph, SIGNAL(sigInitPositionView(int, int, QString)), ui,
                     SLOT(slotInitPositionView(int, int, QString)));
    graph.updateIndex("双均线择时", 0, 0);
    EXPECT_EQ(graph.caption(), "模型：双均线择时");

    // Nothing waits for events between updateIndex and this lookup, so the group and its window
    // must exist by the time that call returns.
    CPositionPanelGroup* group = ui->getPositionGroup(CQuoteGraphMainPanel::kFirstModelGroupId);
    CPositionPanelGroupWindow* terminal = group->mainWindow();
    ASSERT_NE(terminal, nullptr);
    // Only the start of the title is compared, up to the opening bracket, as the rest is not this
    // test's concern.
    EXPECT_TRUE(terminal->title().startsWith("岚拓极速交易终端 - 双均线择时("));
    EXPECT_EQ(static_cast<CTablePanel*>(group->panels("positionPanel").front())->rowCount(), 2);
    EXPECT_EQ(static_cast<CTablePanel*>(group->panels("operationDetailPanel").front())->rowCount(), 8);
    EXPECT_EQ(group->product(), "600000");

    // A sector draws its sample series; a name without one draws none.
    graph.switchToSector("沪深300");
    auto* quote = qobject_cast<CIndexMainPanel*>(graph.dockPanel()->getDockableWidgets().front());
    ASSERT_NE(quote, nullptr);
    EXPECT_EQ(graph.caption(), "板块：沪深300");
    EXPECT_EQ(quote->chart()->values().size(), 12);
    // The same chart still holds the 12 values of the sector before, so this also checks that a
    // switch to a name without a series clears them.
    graph.switchToSector("证券");
    EXPECT_TRUE(quote->chart()->values().isEmpty());
}

TEST_F(CasementTest, SplitContainerParameterRoundTrips)
{
    // The parameter is the two sizes along the split, first part first. With a height of 900,
    // "300,600" fills it exactly; folding gives the first part's 300 to the second, hence "0,900",
    // and unfolding must bring the 300 back.
    CSplitButtonContainer split(Qt::Vertical, 2, 3, 1);
    split.resize(800, 900);
    split.setChildren(new QWidget, new QWidget, true, 500);
    split.setParam("300,600");
    EXPECT_EQ(split.param(), "300,600");
    split.setFolded(true);
    EXPECT_EQ(split.param(), "0,900");
    split.setFolded(false);
    EXPECT_EQ(split.param(), "300,600");
    // Empty text, text without numbers, three values and a negative size: each must leave the
    // sizes set before untouched.
    for (const char* ignored : {"", "abc", "1,2,3", "-1,5"}) {
        split.setParam(ignored);
        EXPECT_EQ(split.param(), "300,600") << ignored;
    }
}

TEST_F(CasementTest, HiddenModelsLeaveOnlySectorsAndDeleteActsThere)
{
    // The profile is changed before the trees are made, so that they are built under the new
    // setting. The inner object is a copy, so it has to be inserted into the root again for the
    // change to count.
    loadEditedProfile("trader", [](QJsonObject& root) {
        QJsonObject settings = root.value("settings").toObject();
        settings.insert("hideModel", true);
        root.insert("settings", settings);
    });
    Trees t;
    ASSERT_EQ(t.trees->tabControl()->count(), 1);
    EXPECT_EQ(t.trees->tabControl()->tabText(0), "板块");
    EXPECT_EQ(t.trees->indexTree(), nullptr);
    EXPECT_EQ(t.trees->extendDataTree(), nullptr);

    CSectorTree* tree = t.trees->sectorTree();
    tree->setCurrentItem(tree->findItem("证券"));
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // The key goes to the outer widget and not to the tree, so the widget has to pick the tree
    // itself. sendEvent returns after the event is handled, so the result can be checked at once.
    QCoreApplication::sendEvent(t.trees, &del);
    EXPECT_EQ(tree->findItem("证券"), nullptr);
    EXPECT_NE(tree->findItem("银行"), nullptr);
}

TEST_F(CasementTest, ConciseStyleOrdersTabsOnTopWithTheirImagesTextsAndDeleteIndexes)
{
    // Each round loads the profile afresh and builds new trees, so a sector deleted in one round
    // is there again in the next.
    for (const bool hideModel : {false, true}) {
        SCOPED_TRACE(hideModel ? "models hidden" : "models shown");
        loadEditedProfile("trader", [&](QJsonObject& root) {
            QJsonObject environment = root.value("environment").toObject();
            environment.insert("conciseStyle", true);
            root.insert("environment", environment);
            QJsonObject settings = root.value("settings").toObject();
            settings.insert("hideModel", hideModel);
            root.insert("settings", settings);
        });
        Trees t;
        QTabWidget* tabs = t.trees->tabControl();
        const QStringList expected =
            hideModel ? QStringList{"板块"} : QStringList{"模型", "板块", "数据", "扩展数据"};
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i) {
            texts << tabs->tabText(i);
            EXPECT_EQ(tabs->tabBar()->tabData(i).toStringList(),
                      (QStringList{"clr_text_default_new", "fnt_default_normal_fix", "clr_text_default_new",
                                   "fnt_default_normal_fix"}))
                << i;
        }
        EXPECT_EQ(texts, expected);
        if (!hideModel) {
            // A hidden tab still counts and keeps its text, so the list above has four entries
            // although one of them is not visible.
            EXPECT_FALSE(tabs->isTabVisible(2)) << "数据 stays hidden";
        }
        EXPECT_EQ(tabs->tabPosition(), QTabWidget::North);
        EXPECT_EQ(tabs->tabBar()->property(GK::CStyle::tabHeaderImageProperty()).toStringList(),
                  (QStringList{"ic_img_tab_page_top_bg", "ic_img_tab_page_top_bg", "ic_img_tab_page_top_bg_i",
                               "ic_img_tab_page_top_bg_i"}));

        // Delete acts on the sector tree only where the concise order puts it, at index 1.
        CSectorTree* tree = t.trees->sectorTree();
        tree->setCurrentItem(tree->findItem("证券"));
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        // With the models hidden, index 0 is the sector tab itself, and Delete must still remove
        // nothing there: the index decides, not the tree shown.
        tabs->setCurrentIndex(0);
        QCoreApplication::sendEvent(t.trees, &del);
        EXPECT_NE(tree->findItem("证券"), nullptr) << "index 0 is the models' tab";
        if (!hideModel) {
            tabs->setCurrentIndex(1);
            QCoreApplication::sendEvent(t.trees, &del);
            EXPECT_EQ(tree->findItem("证券"), nullptr);
        }
    }
    // The standard style keeps the tabs below, in their own order, with the flat look.
    loadEditedProfile("trader", [](QJsonObject&) {});
    // Loaded with an edit that changes nothing, the profile no longer has the concise switch,
    // which would otherwise carry over from the loop. The image property must then be absent, not
    // merely empty.
    Trees plain;
    EXPECT_EQ(plain.trees->tabControl()->tabPosition(), QTabWidget::South);
    EXPECT_EQ(plain.trees->tabControl()->tabText(0), "板块");
    EXPECT_TRUE(plain.trees->tabControl()->tabBar()->property(GK::CStyle::tabHeaderImageProperty()).isNull());
}
