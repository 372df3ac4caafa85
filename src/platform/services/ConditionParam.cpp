/*
 * Hands out the shared factory, which holds no implementation at first.
 */
#include "platform/services/ConditionParam.h"

namespace TC {

CConditionParamFactory* CConditionParamFactory::instance()
{
    return utils::CSingletonT<CConditionParamFactory>::instance();
}

} // namespace TC
