#pragma once

#include <QString>

class CGVTItem;

class IGVTItemListener
{
public:
    virtual ~IGVTItemListener() = default;

    virtual void OnNameChanged(CGVTItem& item, const QString& oldName) = 0;
    virtual void OnAddressChanged(CGVTItem& item, const QString& oldAddress) = 0;
};

/// One row of the global variable table. Texts are kept as they were typed, also wrong ones, which the check bits mark.
class CGVTItem
{
public:
    static constexpr quint32 ConflictName = 0x01;
    static constexpr quint32 KeywordName = 0x08;
    static constexpr quint32 NameFaults = 0x0F;
    static constexpr quint32 ConflictAddress = 0x10;
    static constexpr quint32 WrongAddress = 0x20;
    static constexpr quint32 AddressFaults = 0x30;

    CGVTItem() = default;
    explicit CGVTItem(QString address, QString name = {}, QString comment = {});
    Q_DISABLE_COPY_MOVE(CGVTItem)

    const QString& GetAddress() const { return m_address; }
    void SetAddress(const QString& address);
    const QString& GetName() const { return m_name; }
    void SetName(const QString& name);
    const QString& GetComment() const { return m_comment; }
    void SetComment(const QString& comment) { m_comment = comment; }
    /// "R" or "R/W" for a system element, else empty.
    const QString& GetRW() const { return m_access; }
    void SetRW(const QString& access) { m_access = access; }

    quint32 GetCheckResult() const { return m_checks; }
    void SetCheckResult(quint32 checks) { m_checks = checks; }
    void SetIsConflictName(bool conflict) { SetCheck(ConflictName, conflict); }
    void SetIsKeywordName(bool keyword) { SetCheck(KeywordName, keyword); }
    void SetIsConflictAddress(bool conflict) { SetCheck(ConflictAddress, conflict); }
    void SetIsRightAddress(bool right) { SetCheck(WrongAddress, !right); }
    bool IsNameOk() const { return (m_checks & NameFaults) == 0; }
    bool IsAddressOk() const { return (m_checks & AddressFaults) == 0; }

    void SetListener(IGVTItemListener* listener) { m_listener = listener; }

    /// The key that orders addresses. For a U word, `number` is the block and `bit` the word.
    static constexpr quint64 GetAddressHashCode(quint64 registerIndex, quint64 number, quint64 bit, quint64 groupSize,
                                                quint64 indexRegister, quint64 reserved)
    {
        return ((((groupSize << 4 | registerIndex) << 16 | number) << 8 | bit) << 1 | reserved) << 4 | indexRegister;
    }

private:
    void SetCheck(quint32 bit, bool set) { m_checks = set ? m_checks | bit : m_checks & ~bit; }

    QString m_address;
    QString m_name;
    QString m_comment;
    QString m_access;
    quint32 m_checks = 0;
    IGVTItemListener* m_listener = nullptr;
};
