#pragma once

#include <QStringList>

#include <functional>
#include <optional>

namespace novaprox {

/// A Windows INI file. Every call reads the file afresh and every write replaces it atomically, keeping its comments,
/// order, encoding and other keys. Names match without regard to case. A missing file reads as all defaults.
class IniFile {
public:
    /// Who may read the file, should a write create it.
    enum class Access { Everyone, OwnerAndGroup };

    explicit IniFile(QString path, Access access = Access::Everyone);

    const QString& path() const { return path_; }

    /// The default is for an absent key; a key with an empty value gives the empty text.
    QString readString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    /// The default is also for a value that is no integer.
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;

    bool hasKey(const QString& section, const QString& key) const;
    QStringList sections() const;
    QStringList keys(const QString& section) const;

    /// The writes raise FileError when the file cannot be replaced, or when a line break would forge another key.
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);
    void deleteKey(const QString& section, const QString& key);
    void eraseSection(const QString& section);

private:
    class Document;

    void change(const std::function<void(Document&)>& edit);

    QString path_;
    Access access_;
};

}  // namespace novaprox
