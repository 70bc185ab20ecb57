#include "core/db/ConnectionSetup.h"

#include "platform/db/Connection.h"

namespace novaprox {

bool ConfiguraOpcoesConexao(Connection* conexao) {
    conexao->close();
    // Every statement outside an explicit transaction commits by itself, read committed; an operation on a closed
    // connection opens it, a broken link is replaced, and a locked row is waited for rather than refused.
    conexao->options = ConnectionOptions{
        .autoCommit = true,
        .autoConnect = true,
        .autoReconnect = true,
        .waitForLocks = true,
    };
    return true;
}

QString GetDescricaoConexao(const Connection* conexao) {
    if (!conexao)
        return "Conexão não atribuída";
    const ConnectionParameters& parameters = conexao->parameters;
    const auto shown = [](const QString& value) { return value.isEmpty() ? QString("N/A") : value; };
    QString host = parameters.value("Server");
    if (host.isEmpty())
        host = parameters.value("HostName");
    return QString("Host=%1;Port=%2;Database=%3")
        .arg(shown(host), shown(parameters.value("Port")), shown(parameters.value("Database")));
}

}  // namespace novaprox
