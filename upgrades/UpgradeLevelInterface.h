#pragma once

// One upgrade as the upgrade buttons see it. Upgrades count from progress 0 (an absent key), which
// the buttons show as "LVL 1"; the coin shop reads the same keys counting from level 1.
class IUpgradeSpec {
public:
    virtual ~IUpgradeSpec() = default;
    // Raises the upgrade by one level and stores it.
    virtual void UpgradeSpec() = 0;
    // The current progress: the index into a price list.
    virtual int GetUpgradeProgress() = 0;
};

class GlideUpgradeSpec : public IUpgradeSpec {
public:
    void UpgradeSpec() override;
    int GetUpgradeProgress() override;
};

class DamageUpgradeSpec : public IUpgradeSpec {
public:
    void UpgradeSpec() override;
    // The coin shop manager's damage level in memory (1 until its play button reloads it), not
    // the stored key.
    int GetUpgradeProgress() override;
};

class PassiveIncomeUpgradeSpec : public IUpgradeSpec {
public:
    void UpgradeSpec() override;
    int GetUpgradeProgress() override;
};
