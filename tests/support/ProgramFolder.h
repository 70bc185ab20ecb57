#pragma once

#include <QTemporaryDir>

#include "core/DeploymentSettings.h"

namespace novaprox {

/// An empty temporary folder that is the program folder for as long as this object lives.
class ProgramFolder {
public:
    explicit ProgramFolder(const QString& executable = "Novaprox.exe");
    ~ProgramFolder();

    /// The folder itself, with its trailing "/", or a path below it.
    QString path(const QString& relativePath = {}) const;
    /// Creates a file, with its folders, and gives its full path.
    QString write(const QString& relativePath, const QByteArray& content = {}) const;
    /// Empty when there is no such file.
    QByteArray read(const QString& relativePath) const;
    bool exists(const QString& relativePath) const;

    void set(const DeploymentSetting& setting, const QString& value) const;
    /// Sets the password alphabet and its three substitutions so that "Senha1" is stored as "Vhqkd4" and "Minha9" as
    /// "PlqkdA".
    void setPasswordAlphabets() const;
    /// The text of a file in today's log folder; empty when there is none.
    QString log(const QString& fileName) const;

private:
    QTemporaryDir folder_;
    QString previousProgram_;
};

}  // namespace novaprox
