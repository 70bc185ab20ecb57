#include "ui/layout/UClasseLayoutDB.h"

#include <QDir>

#include "core/Folders.h"
#include "core/SystemRoutines.h"
#include "platform/text/IniFile.h"
#include "platform/text/NumberFormat.h"
#include "ui/layout/UDmCfgLayout.h"

namespace novaprox {

namespace {

constexpr const char* kErase = "ERASESECTION";

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

// Any ini file

int TCustomIniFile::ReadInteger(const QString& section, const QString& ident, int defaultValue) {
    const QString text = ReadString(section, ident, {}).trimmed();
    if (text.startsWith("0x", Qt::CaseInsensitive)) {
        bool ok = false;
        const int value = text.mid(2).toInt(&ok, 16);
        return ok ? value : defaultValue;
    }
    const std::optional<int> value = parseInt(text);
    return value ? *value : defaultValue;
}

void TCustomIniFile::WriteInteger(const QString& section, const QString& ident, int value) {
    WriteString(section, ident, QString::number(value));
}

bool TCustomIniFile::ReadBool(const QString& section, const QString& ident, bool defaultValue) {
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TCustomIniFile::WriteBool(const QString& section, const QString& ident, bool value) {
    WriteString(section, ident, value ? "1" : "0");
}

// A file on disk

TIniFile::TIniFile(QString path) : path_(std::move(path)) {}

QString TIniFile::ReadString(const QString& section, const QString& ident, const QString& defaultValue) {
    return IniFile(path_).readString(section, ident, defaultValue);
}

void TIniFile::WriteString(const QString& section, const QString& ident, const QString& value) {
    IniFile(path_).writeString(section, ident, value);
}

void TIniFile::EraseSection(const QString& section) {
    IniFile(path_).eraseSection(section);
}

void TIniFile::DeleteKey(const QString& section, const QString& ident) {
    IniFile(path_).deleteKey(section, ident);
}

// The store's view

TDBIniFile::TDBIniFile(const QString& fileName) : fileName_(fileName + ".virtual") {
    TDmCfgLayout::CreateDM();
    // Taken from the values themselves, not from ini text, so that a value with line breaks comes whole.
    for (const auto& [name, value] : TDmCfgLayout::Instance()->Valores()) {
        const qsizetype bar = name.indexOf("||");
        if (bar < 0)
            continue;
        const QString section = name.left(bar);
        Section* found = findSection(section);
        if (!found)
            found = &sections_.emplace_back(Section{section, {}});
        found->values.emplace_back(name.mid(bar + 2), value);
    }
}

TDBIniFile::~TDBIniFile() {
    try {
        UpdateFile();
    } catch (const std::exception&) {
        // A destructor cannot report it; the pending changes are lost with the object.
    }
}

TDBIniFile::Section* TDBIniFile::findSection(const QString& normalized) {
    for (Section& section : sections_)
        if (section.name == normalized)
            return &section;
    return nullptr;
}

const TDBIniFile::Section* TDBIniFile::findSection(const QString& normalized) const {
    return const_cast<TDBIniFile*>(this)->findSection(normalized);
}

QString TDBIniFile::ReadString(const QString& section, const QString& ident, const QString& defaultValue) {
    if (const Section* found = findSection(TDmCfgLayout::NormalizaSessao(section)))
        for (const auto& [key, value] : found->values)
            if (sameName(key, ident))
                return value;
    return defaultValue;
}

void TDBIniFile::WriteString(const QString& section, const QString& ident, const QString& value) {
    const QString normalized = TDmCfgLayout::NormalizaSessao(section);
    Section* found = findSection(normalized);
    if (!found)
        found = &sections_.emplace_back(Section{normalized, {}});
    bool replaced = false;
    for (auto& [key, current] : found->values) {
        if (sameName(key, ident)) {
            current = value;
            replaced = true;
            break;
        }
    }
    if (!replaced)
        found->values.emplace_back(ident, value);
    recordChange(normalized + "||" + ident, value);
}

void TDBIniFile::recordChange(const QString& name, const QString& value) {
    for (auto& [pending, pendingValue] : modifiedKeys_) {
        if (sameName(pending, name)) {
            pendingValue = value;
            return;
        }
    }
    modifiedKeys_.emplace_back(name, value);
}

void TDBIniFile::EraseSection(const QString& section) {
    const QString normalized = TDmCfgLayout::NormalizaSessao(section);
    std::erase_if(sections_, [&](const Section& candidate) { return candidate.name == normalized; });
    // What was written to the section before is gone with it, and the erase goes before anything written after.
    const QString prefix = normalized + "||";
    std::erase_if(modifiedKeys_,
                  [&](const auto& entry) { return entry.first.startsWith(prefix, Qt::CaseInsensitive); });
    modifiedKeys_.emplace_back(prefix + kErase, "1");
}

void TDBIniFile::DeleteKey(const QString& section, const QString& ident) {
    const QString normalized = TDmCfgLayout::NormalizaSessao(section);
    if (Section* found = findSection(normalized))
        std::erase_if(found->values, [&](const auto& entry) { return sameName(entry.first, ident); });
    const QString name = normalized + "||" + ident;
    std::erase_if(modifiedKeys_, [&](const auto& entry) { return sameName(entry.first, name); });
}

void TDBIniFile::UpdateFile() {
    if (modifiedKeys_.empty())
        return;
    TDmCfgLayout::CreateDM();
    TDmCfgLayout& store = *TDmCfgLayout::Instance();
    store.StartLocalTransaction();
    try {
        for (const auto& [name, recorded] : modifiedKeys_) {
            const qsizetype bar = name.indexOf("||");
            if (bar < 0)
                continue;
            const QString section = name.left(bar);
            const QString key = name.mid(bar + 2);
            if (key == kErase)
                store.DeletarSessao(section);
            else if (!key.isEmpty())
                store.GravarPropriedade(section, key, ReadString(section, key, recorded));
        }
        store.CommitLocalTransaction();
    } catch (...) {
        store.RollbackLocalTransaction();
        throw;
    }
    modifiedKeys_.clear();
    TDmCfgLayout::SinalizarSincroniaThread();
}

bool TDBIniFile::SectionExists(const QString& section) const {
    return findSection(TDmCfgLayout::NormalizaSessao(section)) != nullptr;
}

QStringList TDBIniFile::ReadSection(const QString& section) const {
    QStringList keys;
    if (const Section* found = findSection(TDmCfgLayout::NormalizaSessao(section)))
        for (const auto& entry : found->values)
            keys << entry.first;
    return keys;
}

QString LayoutFileKey(const QString& login) {
    const QString folder = GetPastaApp() + "CFG_LAYOUT/";
    QDir().mkpath(folder);
    // Only characters that cannot leave the folder or hide the name; a path separator becomes "_".
    QString safeLogin;
    for (const QChar character : login.trimmed())
        safeLogin += character.isLetterOrNumber() || character == '-' || character == '_' || character == '@'
                         ? character
                         : QChar('_');
    return folder + "LAYOUT_" + (safeLogin.isEmpty() ? QString() : safeLogin + "_") + GetNomeAplicativo();
}

}  // namespace novaprox
