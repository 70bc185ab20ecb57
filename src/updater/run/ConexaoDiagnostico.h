#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace novaprox {

/// What the connection settings editor edits: the server keys of SERVIDOR.ini and the path of each logical database.
struct TConfigConexao {
    QString Server;
    QString Porta;
    QString ServidorSec;
    QString PortaSec;
    QString Usuario;
    QString Senha;
    QString PathRet;
    QString PathGED;
    QString Auditoria;
    QString PathVidudIde;
    QString PathCFG;
    QString ClientDLL;
    bool Servidor = true;

    /// Reads SERVIDOR.ini of the program folder, with the editor's defaults for absent keys.
    static TConfigConexao CarregarConfig();
    /// Writes the 13 keys that the editor owns, as typed; a blank client library is written as "fbclient.dll".
    /// Every other key of the file stays. Raises FileError when the file cannot be written.
    void SalvarConfig() const;
};

/// The defaults that the editor's buttons fill.
namespace padrao_conexao {
QString Servidor();
QString Porta();
QString Usuario();
QString Senha();
QString PathRet();
QString PathGED();
QString PathAuditoria();
QString PathVidudIde();
QString PathCFG();
}  // namespace padrao_conexao

/// The client library that a connection loads: the file of that name in the program folder when there is one, else
/// the bare name, for the system's search. A blank name is "fbclient.dll".
QString BibliotecaCliente(const QString& nome);

/// One attempt to reach a database, as the editor's test and detection make it.
struct TAlvoConexao {
    QString Server;
    QString Database;
    QString Port;
    QString Usuario;
    QString Senha;
    /// The client library's name, as the edit holds it.
    QString ClientDLL;
};

/// The connection tests and the on-disk structure detection of the editor, without its windows: each writes its
/// diagnostic lines through `report`, and tells the form what to say.
class TDiagnosticoConexao {
public:
    using Report = std::function<void(const QString& line)>;

    explicit TDiagnosticoConexao(Report report) : report_(std::move(report)) {}

    enum class Resultado { Conectado, ArquivoLocalAusente, Falhou };

    /// Tests a connection, reports the server's version and the structure of the database with a hint on the client
    /// library, or the error with a hint on its cause.
    Resultado TestarConexao(const TAlvoConexao& alvo);
    /// The library that the last test or detection used.
    QString bibliotecaUsada;

    struct ODS {
        int major = 0;
        int minor = 0;
        /// "fbclient_FB5.dll" from structure 13 up, else "fbclient.dll".
        QString recomendada;
    };
    enum class ResultadoDeteccao { Detectado, BancoNaoInformado, ArquivoLocalAusente, Falhou };

    /// Connects to the main database with the edit's library, then once with the other one, and names the library
    /// that fits its on-disk structure. An error of the structure query after connecting goes to the caller.
    ResultadoDeteccao DetectarODS(TAlvoConexao alvo, ODS& ods);

    /// The hint for a connection error, by what the message holds; empty when none fits.
    static QString DicaErro(const QString& mensagem, const QString& porta, const QString& biblioteca);
    /// The hint for a database's structure read through a library; empty when the library fits.
    static QString DicaODS(int major, const QString& biblioteca);
    /// A database on this machine whose file does not exist: no connection is attempted.
    static bool ArquivoLocalAusente(const QString& server, const QString& database);

private:
    void line(const QString& text) const { report_(text); }

    Report report_;
    /// "[hh:nn:ss] ", taken once per test or detection.
    QString stamp_;
};

}  // namespace novaprox
