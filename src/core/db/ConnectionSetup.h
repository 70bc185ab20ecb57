#pragma once

#include <QString>

namespace novaprox {

class Connection;

/// Closes the connection and gives it the options that every program of the family uses.
bool ConfiguraOpcoesConexao(Connection* conexao);

/// The connection's host, port and database in one line, for logs.
QString GetDescricaoConexao(const Connection* conexao);

}  // namespace novaprox
