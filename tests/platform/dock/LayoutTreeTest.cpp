/*
 * Checks the JSON form of the dock layout tree. A tree built in memory must survive a write and a
 * read, and a damaged or oversized one must shrink to the parts that can still be used. Input
 * comes from the pages() helper, a fixture file or JSON assembled in place, and goes through
 * ILayoutElement::fromJson, which gives null when nothing usable is left.
 */
#include "platform/dock/LayoutTree.h"
#include "support/Fixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using GK::CLayoutContainer;
using GK::CLayoutPages;
using GK::ILayoutElement;

namespace {

// A file that cannot be opened records a failure but does not stop here; the parse then gives an
// empty object, for which fromJson returns null, so the caller's ASSERT ends the test.
QJsonObject readFixture(const QString& name)
{
    QFile file(casement::test::sourcePath("tests/fixtures/layouts/" + name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

std::unique_ptr<ILayoutElement> pages(std::initializer_list<const char*> keys, int current = 0)
{
    auto p = std::make_unique<CLayoutPages>();
    for (const char* k : keys)
        p->pages << GK::CLayoutPage{k, QString("p-") + k, "0"};
    p->current = current;
    return p;
}

} // namespace

TEST(LayoutTree, RoundTripsThroughJsonUnchanged)
{
    auto inner = std::make_unique<CLayoutContainer>();
    inner->orientation = Qt::Vertical;
    inner->children.push_back(pages({"odr", "dal"}, 1));
    inner->children.push_back(pages({"pst"}));
    // Factors pair with children by position: 0.7 goes to the odr/dal holder and 0.3 to pst.
    inner->factors = {0.7, 0.3};
    CLayoutContainer root;
    root.children.push_back(pages({"opt|1", "act"}));
    root.children.push_back(std::move(inner));
    root.factors = {0.25, 0.75};

    auto back = ILayoutElement::fromJson(root.toJson());
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->equals(root));
    EXPECT_TRUE(back->clone()->equals(root));
    // Comparing the written text as well catches a field that toJson writes but equals might not
    // compare.
    EXPECT_EQ(QJsonDocument(back->toJson()).toJson(), QJsonDocument(root.toJson()).toJson());
}

TEST(LayoutTree, DamagedTreeKeepsWhatIsSound)
{
    QStringList problems;
    auto tree = ILayoutElement::fromJson(readFixture("damaged-tree.json"), &problems);
    ASSERT_TRUE(tree);
    ASSERT_EQ(tree->kind(), ILayoutElement::Kind::Container);
    const auto& root = static_cast<const CLayoutContainer&>(*tree);
    // The empty holder, the empty container and the unknown element are gone; the
    // nested one-part containers collapse to the holder they wrap.
    ASSERT_EQ(root.children.size(), 2u);
    const auto& first = static_cast<const CLayoutPages&>(*root.children[0]);
    ASSERT_EQ(first.pages.size(), 1);
    EXPECT_EQ(first.pages[0].panelId, "odr");
    EXPECT_EQ(first.pages[0].pairId, "0");
    EXPECT_EQ(first.current, 0);
    EXPECT_EQ(root.children[1]->kind(), ILayoutElement::Kind::Pages);
    // The factors must shrink along with the dropped children and still add up to the whole.
    ASSERT_EQ(root.factors.size(), 2);
    EXPECT_NEAR(root.factors[0] + root.factors[1], 1.0, 1e-9);
    EXPECT_GT(root.factors[0], 0.0);
    EXPECT_GT(root.factors[1], 0.0);
    EXPECT_FALSE(problems.isEmpty());
}

TEST(LayoutTree, AbsurdDepthAndWidthAreCut)
{
    auto holder = [](const char* key) {
        return QJsonObject{{"pages", QJsonArray{QJsonObject{{"panel", key}}}}};
    };
    QJsonObject deep = holder("odr");
    // Wraps from the inside out: the odr holder ends up 200 containers deep, while the pst holders
    // added last sit near the root and outlive the cut.
    for (int i = 0; i < 200; ++i)
        deep = QJsonObject{{"split", "h"}, {"children", QJsonArray{deep, holder("pst")}}};
    QStringList problems;
    auto tree = ILayoutElement::fromJson(deep, &problems);
    ASSERT_TRUE(tree); // the shallow holders survive
    EXPECT_TRUE(problems.join('\n').contains("deeper"));

    QJsonArray many;
    for (int i = 0; i < 500; ++i)
        many.append(QJsonObject{{"panel", "odr"}});
    auto wide = ILayoutElement::fromJson(QJsonObject{{"pages", many}});
    ASSERT_TRUE(wide);
    EXPECT_EQ(static_cast<const CLayoutPages&>(*wide).pages.size(), ILayoutElement::kMaxPages);

    EXPECT_FALSE(ILayoutElement::fromJson(QJsonObject{}));
    EXPECT_FALSE(ILayoutElement::fromJson(QJsonObject{{"pages", QJsonArray{}}}));
}
