/*
 * Hands out the one shared manager through the singleton template.
 */
#include "platform/services/GmSSLManager.h"

namespace TC {

GmSSLManager* GmSSLManager::instance()
{
    return utils::CSingletonT<GmSSLManager>::instance();
}

} // namespace TC
