#pragma once
// The stored form of a dock tree: a value, safe to copy and to keep while no
// window shows it. A tree is made of containers (side by side, with size
// proportions) and tab holders (pages of panels). It is serialised as JSON
// inside the user state.

#include "platform/utils/Export.h"

#include <QJsonObject>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

namespace GK {

// One stored panel: its key, its parameter and its pair id.
class CLayoutPage
{
public:
    QString panelId;
    QString param;
    QString pairId; // a decimal integer as text
    bool operator==(const CLayoutPage& o) const
    {
        return panelId == o.panelId && param == o.param && pairId == o.pairId;
    }
};

class ILayoutElement
{
public:
    enum class Kind
    {
        Container,
        Pages,
    };
    virtual ~ILayoutElement() = default;
    virtual Kind kind() const = 0;
    virtual std::unique_ptr<ILayoutElement> clone() const = 0;
    virtual QJsonObject toJson() const = 0;
    virtual bool equals(const ILayoutElement& other) const = 0;

    // Limits on what a stored tree may hold; deeper or wider input is cut.
    static constexpr int kMaxDepth = 16;
    static constexpr int kMaxChildren = 32;
    static constexpr int kMaxPages = 64;

    // Reads a tree, keeping what is sound: unknown kinds, empty holders and
    // empty containers are dropped, sizes are made sane, depth is limited.
    // Null when nothing usable is left; `problems` (if given) says what was dropped.
    static std::unique_ptr<ILayoutElement> fromJson(const QJsonObject& json, QStringList* problems = nullptr);
};

// A tab holder: pages in order, and which one is in front.
class CASEMENT_PLATFORM_EXPORT CLayoutPages : public ILayoutElement
{
public:
    Kind kind() const override { return Kind::Pages; }
    std::unique_ptr<ILayoutElement> clone() const override;
    QJsonObject toJson() const override;
    bool equals(const ILayoutElement& other) const override;

    QVector<CLayoutPage> pages;
    int current = 0;
};

// Elements side by side, each with its share of the length (shares add up to 1).
class CASEMENT_PLATFORM_EXPORT CLayoutContainer : public ILayoutElement
{
public:
    Kind kind() const override { return Kind::Container; }
    std::unique_ptr<ILayoutElement> clone() const override;
    QJsonObject toJson() const override;
    bool equals(const ILayoutElement& other) const override;

    Qt::Orientation orientation = Qt::Horizontal;
    std::vector<std::unique_ptr<ILayoutElement>> children;
    QVector<double> factors;
};

// Shares of `count` parts: missing, non-finite or non-positive shares count as the
// average of the sound ones; the result adds up to 1.
CASEMENT_PLATFORM_EXPORT QVector<double> saneFactors(QVector<double> factors, int count);

// A shared, immutable stored tree: what layout records hold.
using CLayoutTreePtr = std::shared_ptr<const ILayoutElement>;

} // namespace GK
