#include "core/DeploymentSettings.h"

#include "core/Folders.h"
#include "platform/os/PathResolver.h"
#include "platform/text/IniFile.h"

namespace novaprox {

QString DeploymentSetting::value() const {
    return IniFile(programFile(deployment::kFileName)).readString(deployment::kSection, name);
}

QString DeploymentSetting::required() const {
    QString text = value();
    if (text.isEmpty())
        throw MissingSetting(*this);
    return text;
}

QString DeploymentSetting::requiredPath() const {
    const QString path = required();
    return path.startsWith(u'/') ? resolvePath(path) : programFile(path);
}

QString DeploymentSetting::missingMessage() const {
    return QString("A configuração %1 não foi definida em %2.").arg(name, deployment::kFileName);
}

}  // namespace novaprox
