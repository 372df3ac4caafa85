#pragma once
// Formula results as the formula side delivers them to the model terminal.

#include "platform/utils/Export.h"

#include <QMetaType>
#include <QString>
#include <QVariantMap>

#include <boost/shared_ptr.hpp>
#include <cstdint>

namespace se {

// One computed result of a model, by group of rows.
struct RPCGroupResult
{
    QString formula;
    QList<QVariantMap> rows;
};
using RPCGroupResultPtr = boost::shared_ptr<RPCGroupResult>;

} // namespace se

namespace TC {

// The reference of a formula result: which model-terminal group it belongs to.
// Its text form is "group|name|stock|time" (time in seconds since 1970, UTC, may be absent).
class CASEMENT_PLATFORM_EXPORT ComposeFormulaResultRef
{
public:
    static ComposeFormulaResultRef genRef(const QString& text);
    QString toText() const;

    int groupId = 0;
    QString name;
    QString stock;
    uint32_t time = 0;
    QString getStock() const { return stock; }
};

} // namespace TC

Q_DECLARE_METATYPE(se::RPCGroupResultPtr)
