#pragma once
// Condition parameters of conditional orders. The trade client's factory
// builds them through an implementation that the condition-parameter side
// installs once at start; until then the factory has none.

#include "platform/utils/Export.h"
#include "platform/utils/Singleton.h"

namespace TC {

// The condition-parameter side's implementation. The conditional-order forms would
// ask it for their parameters; this terminal has no such form, so it offers nothing
// yet and exists so that the factory can be given one.
class CConditionParamFactoryImpl
{
public:
    virtual ~CConditionParamFactoryImpl() = default;
};

class CASEMENT_PLATFORM_EXPORT CConditionParamFactory
{
public:
    static CConditionParamFactory* instance();
    // Takes the implementation for the rest of the run; the caller keeps it alive.
    void setFactoryImpl(CConditionParamFactoryImpl* impl) { m_impl = impl; }
    CConditionParamFactoryImpl* factoryImpl() const { return m_impl; }

private:
    CConditionParamFactoryImpl* m_impl = nullptr;
};

} // namespace TC
