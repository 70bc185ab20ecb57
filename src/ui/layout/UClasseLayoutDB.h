#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace novaprox {

/// What a layout is read from and written to: the layout store's view or a plain ini file. Names match without regard
/// to case. Integers are decimal text ("0x" prefixes hexadecimal); booleans are written "1" or "0" and read as
/// integers, any value but 0 being true.
class TCustomIniFile {
public:
    virtual ~TCustomIniFile() = default;

    /// Identifies the layout; for the store's view it ends in ".virtual" and names no file.
    virtual QString FileName() const = 0;

    virtual QString ReadString(const QString& section, const QString& ident, const QString& defaultValue) = 0;
    virtual void WriteString(const QString& section, const QString& ident, const QString& value) = 0;
    virtual void EraseSection(const QString& section) = 0;
    virtual void DeleteKey(const QString& section, const QString& ident) = 0;
    /// Sends what was written since the last call; raises what the medium raises.
    virtual void UpdateFile() = 0;

    int ReadInteger(const QString& section, const QString& ident, int defaultValue);
    void WriteInteger(const QString& section, const QString& ident, int value);
    bool ReadBool(const QString& section, const QString& ident, bool defaultValue);
    void WriteBool(const QString& section, const QString& ident, bool value);
};

/// A plain ini file on disk; every write goes to the file at once, so UpdateFile has nothing to do.
class TIniFile : public TCustomIniFile {
public:
    explicit TIniFile(QString path);

    QString FileName() const override { return path_; }
    QString ReadString(const QString& section, const QString& ident, const QString& defaultValue) override;
    void WriteString(const QString& section, const QString& ident, const QString& value) override;
    void EraseSection(const QString& section) override;
    void DeleteKey(const QString& section, const QString& ident) override;
    void UpdateFile() override {}

private:
    QString path_;
};

/// The layout store of the current scope seen as an in-memory ini file.
///
/// It holds a snapshot of the store taken when it is made; its own writes reach the store at UpdateFile and at its
/// destruction, in one local transaction, and wake the synchronization. Sections are normalized as the store does it
/// (trimmed, upper case, without the program's name and "_" in front), so a section given either way is the same.
/// DeleteKey only cancels a write of this object that was not sent yet; the store keeps its value.
class TDBIniFile : public TCustomIniFile {
public:
    /// Only identifies the layout: two views with the same name are the same layout, and no file is written.
    explicit TDBIniFile(const QString& fileName);
    /// Sends the pending changes; a failure is lost here, so callers that care call UpdateFile first.
    ~TDBIniFile() override;
    TDBIniFile(const TDBIniFile&) = delete;
    TDBIniFile& operator=(const TDBIniFile&) = delete;

    QString FileName() const override { return fileName_; }
    QString ReadString(const QString& section, const QString& ident, const QString& defaultValue) override;
    void WriteString(const QString& section, const QString& ident, const QString& value) override;
    /// Drops the section's pending writes; the erase is sent before any write that follows it.
    void EraseSection(const QString& section) override;
    void DeleteKey(const QString& section, const QString& ident) override;
    /// On a failure the local transaction is rolled back, the pending changes are kept, and the failure is raised.
    void UpdateFile() override;

    bool SectionExists(const QString& section) const;
    /// The keys of a section, in the order they were first written.
    QStringList ReadSection(const QString& section) const;

    /// The changes not sent yet, each "SECTION||KEY" (or "SECTION||ERASESECTION") with its value, oldest first.
    const std::vector<std::pair<QString, QString>>& FModifiedKeys() const { return modifiedKeys_; }

private:
    struct Section {
        QString name;
        std::vector<std::pair<QString, QString>> values;
    };

    Section* findSection(const QString& normalized);
    const Section* findSection(const QString& normalized) const;
    void recordChange(const QString& name, const QString& value);

    QString fileName_;
    std::vector<Section> sections_;
    std::vector<std::pair<QString, QString>> modifiedKeys_;
};

/// The key of a user's layout: the program folder's CFG_LAYOUT folder (made when missing) + "LAYOUT_" + (login + "_"
/// when there is one) + the program's name. Whatever the login holds, the file stays in that folder.
QString LayoutFileKey(const QString& login);

}  // namespace novaprox
