#pragma once
// Call-back interfaces the shell implements for the platform.

namespace TC {

// What the settings dialog may ask of the shell, in this order.
class IUiManager
{
public:
    virtual void clearContent() = 0;
    virtual void refreshAccounts() = 0;
    virtual void loadAccountGroupSettings() = 0;
    virtual void saveLayoutToConfig() = 0;
    virtual void loadLayoutFromConfig() = 0;

protected:
    ~IUiManager() = default;
};

} // namespace TC
