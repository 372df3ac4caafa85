/*
 * Turns stored JSON into a tree of containers and tab holders, and back. Reading goes down from
 * fromJson through read, which picks the reader for each element, and readContainer calls read
 * again for its children. Damaged parts are dropped on the way while their sound neighbours stay,
 * and size shares are rescaled to what is left. Cloning, writing and comparing walk the same
 * structure.
 */
#include "platform/dock/LayoutTree.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <cmath>
#include <numeric>

namespace GK {

// For example 2, -1, 6 with a count of 3: the sound shares average 4, which replaces the -1, and
// dividing by the total of 12 gives 1/6, 1/3 and 1/2.
QVector<double> saneFactors(QVector<double> factors, int count)
{
    // Surplus shares are cut off, and missing ones become 0, which the test below treats as
    // unsound.
    factors.resize(count);
    double sum = 0;
    int sound = 0;
    for (double f : factors) {
        if (std::isfinite(f) && f > 0 && f < 1e6) {
            sum += f;
            ++sound;
        }
    }
    // With no sound share at all, each part gets 1.0 and the parts end up equal.
    const double fill = sound ? sum / sound : 1.0;
    for (double& f : factors)
        if (!(std::isfinite(f) && f > 0 && f < 1e6))
            f = fill;
    const double total = std::accumulate(factors.begin(), factors.end(), 0.0);
    for (double& f : factors)
        f = total > 0 ? f / total : 1.0 / count;
    return factors;
}

namespace {

constexpr int kMaxKeyLength = 64;
constexpr int kMaxParamLength = 64 * 1024;

bool saneKey(const QString& key)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_|]+$"));
    return !key.isEmpty() && key.size() <= kMaxKeyLength && pattern.match(key).hasMatch();
}

// Declared ahead because read and readContainer call each other.
std::unique_ptr<ILayoutElement> read(const QJsonObject& json, int depth, QStringList* problems);

std::unique_ptr<ILayoutElement> readPages(const QJsonObject& json, QStringList* problems)
{
    auto pages = std::make_unique<CLayoutPages>();
    const QJsonArray list = json.value("pages").toArray();
    for (const QJsonValue& value : list) {
        // Counts the pages kept so far, so entries dropped for a bad key do not use up the limit.
        if (pages->pages.size() >= ILayoutElement::kMaxPages) {
            if (problems)
                *problems
                    << QStringLiteral("a tab holder with more than %1 pages").arg(ILayoutElement::kMaxPages);
            break;
        }
        const QJsonObject o = value.toObject();
        CLayoutPage page{o.value("panel").toString(), o.value("param").toString(),
                         o.value("pair").toString()};
        if (!saneKey(page.panelId)) {
            if (problems)
                *problems << QStringLiteral("a page without a usable panel key");
            continue;
        }
        // An overlong parameter costs the page its parameter, not its place, and is not reported.
        if (page.param.size() > kMaxParamLength)
            page.param.clear();
        bool ok = false;
        // Text such as "12x", an empty text or a number too large for an int fails here and
        // becomes "0".
        page.pairId.toInt(&ok);
        if (!ok)
            page.pairId = QStringLiteral("0");
        pages->pages << page;
    }
    if (pages->pages.isEmpty()) {
        if (problems)
            *problems << QStringLiteral("an empty tab holder");
        return nullptr;
    }
    // Bounded by the pages that were kept: with 3 pages a stored 7 becomes 2. The empty holder has
    // to be ruled out first, or the upper bound would be -1.
    pages->current = qBound(0, json.value("current").toInt(), int(pages->pages.size()) - 1);
    return pages;
}

std::unique_ptr<ILayoutElement> readContainer(const QJsonObject& json, int depth, QStringList* problems)
{
    auto container = std::make_unique<CLayoutContainer>();
    // Any value but "v", a missing one included, means side by side.
    container->orientation = json.value("split").toString() == "v" ? Qt::Vertical : Qt::Horizontal;
    const QJsonArray children = json.value("children").toArray();
    const QJsonArray factors = json.value("factors").toArray();
    QVector<double> shares;
    for (int i = 0; i < children.size(); ++i) {
        if (int(container->children.size()) >= ILayoutElement::kMaxChildren) {
            if (problems)
                *problems << QStringLiteral("a container with more than %1 parts")
                                 .arg(ILayoutElement::kMaxChildren);
            break;
        }
        auto child = read(children.at(i).toObject(), depth + 1, problems);
        if (!child)
            continue;
        container->children.push_back(std::move(child));
        // Indexed by the position in the stored list, so each child keeps its own share when one
        // before it was dropped. With shares 0.5, 0.3, 0.2 and the second child dropped, 0.5 and
        // 0.2 remain and are scaled to about 0.71 and 0.29. A missing share is passed as -1 for
        // saneFactors to fill.
        shares << (i < factors.size() ? factors.at(i).toDouble(-1) : -1);
    }
    if (container->children.empty()) {
        if (problems)
            *problems << QStringLiteral("an empty container");
        return nullptr;
    }
    // A container of one part is that part.
    if (container->children.size() == 1)
        return std::move(container->children.front());
    container->factors = saneFactors(shares, int(container->children.size()));
    return container;
}

std::unique_ptr<ILayoutElement> read(const QJsonObject& json, int depth, QStringList* problems)
{
    // The root has depth 0, so depths 0 to 16 are read. Testing before going down keeps the
    // recursion bounded whatever the input.
    if (depth > ILayoutElement::kMaxDepth) {
        if (problems)
            *problems << QStringLiteral("a tree deeper than %1 levels").arg(ILayoutElement::kMaxDepth);
        return nullptr;
    }
    if (json.contains("pages"))
        return readPages(json, problems);
    if (json.contains("children"))
        return readContainer(json, depth, problems);
    // An empty object is dropped without a report. An entry that is no object at all also arrives
    // here as an empty one.
    if (problems && !json.isEmpty())
        *problems << QStringLiteral("an element of unknown kind");
    return nullptr;
}

} // namespace

std::unique_ptr<ILayoutElement> ILayoutElement::fromJson(const QJsonObject& json, QStringList* problems)
{
    return read(json, 0, problems);
}

std::unique_ptr<ILayoutElement> CLayoutPages::clone() const
{
    return std::make_unique<CLayoutPages>(*this);
}

QJsonObject CLayoutPages::toJson() const
{
    QJsonArray list;
    for (const CLayoutPage& page : pages)
        list.append(QJsonObject{{"panel", page.panelId}, {"param", page.param}, {"pair", page.pairId}});
    return QJsonObject{{"pages", list}, {"current", current}};
}

bool CLayoutPages::equals(const ILayoutElement& other) const
{
    // The kind has to be compared first, since the cast below is unchecked.
    if (other.kind() != Kind::Pages)
        return false;
    const auto& o = static_cast<const CLayoutPages&>(other);
    return pages == o.pages && current == o.current;
}

// The children are held by unique_ptr, so the container cannot be copied as a value; each child is
// cloned in turn and the copy shares nothing with the original.
std::unique_ptr<ILayoutElement> CLayoutContainer::clone() const
{
    auto copy = std::make_unique<CLayoutContainer>();
    copy->orientation = orientation;
    copy->factors = factors;
    for (const auto& child : children)
        copy->children.push_back(child->clone());
    return copy;
}

QJsonObject CLayoutContainer::toJson() const
{
    QJsonArray list;
    QJsonArray shares;
    for (const auto& child : children)
        list.append(child->toJson());
    for (double f : factors)
        shares.append(f);
    return QJsonObject{
        {"split", orientation == Qt::Vertical ? "v" : "h"}, {"children", list}, {"factors", shares}};
}

bool CLayoutContainer::equals(const ILayoutElement& other) const
{
    if (other.kind() != Kind::Container)
        return false;
    const auto& o = static_cast<const CLayoutContainer&>(other);
    // Equal sizes are settled here so that the loops below can index both sides.
    if (orientation != o.orientation || children.size() != o.children.size() ||
        factors.size() != o.factors.size())
        return false;
    // Shares of 0.3333 and 0.3340 count as equal, 0.333 and 0.335 do not.
    for (int i = 0; i < factors.size(); ++i)
        if (std::abs(factors[i] - o.factors[i]) > 1e-3) // shares travel through pixel sizes
            return false;
    for (size_t i = 0; i < children.size(); ++i)
        if (!children[i]->equals(*o.children[i]))
            return false;
    return true;
}

} // namespace GK
