#pragma once

#include <memory>

#include "core/UConst.h"
#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"
#include "platform/text/DateTime.h"

namespace novaprox {

class Query;

/// One workstation program (table TTERMINAL): the computer, the program and its version, who uses it, when it ran and
/// which record of which screen it edits now. Rows of one computer share TERMINAL and differ by NOME_APP.
class TClasseTerminal : public TClassePadrao {
public:
    TClasseTerminal() : TClassePadrao(Info()) {}
    explicit TClasseTerminal(int id);
    /// The first row of the computer; a blank identity loads nothing.
    explicit TClasseTerminal(const QString& terminal);
    static std::unique_ptr<TClasseTerminal> CreateByApp(const QString& terminal, const QString& nomeApp);
    /// The workstation that is editing the record `id` of the sub-area.
    static std::unique_ptr<TClasseTerminal> CreateByAditoria(const QString& subArea, int id);

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;

    /// This computer's identity: the MD5 of the serial number of the program folder's volume.
    static QString IdentificacaoMaquina();

    /// Fills the record from this computer and program; does not save.
    void PopulaDadosTerm();
    /// Sets ATUALIZADO from the highest version recorded for this program's name.
    void ValidaVersao();
    /// Marks the start of a run and saves; errors go to the exception log.
    void IniciaTerminal();
    /// Marks the end of a run and saves a stored row; errors go to the exception log.
    void FechaTerminal();

    /// Marks the record being edited on this program's row of this computer; without a row nothing is written.
    static void GravaAuditoriaTerminal(const QString& subArea, int id);
    /// Clears the mark on this program's row of `terminal` (this computer when blank); without a row nothing is
    /// written.
    static void LimpaAuditoriaTerminal(const QString& terminal = {});
    /// The connections audit query, neither opened nor given its period; null without a valid connection.
    static std::unique_ptr<Query> GetViewAuditoriaConexoes();

    int Id = 0;
    QString TERMINAL;
    QString NOME_TERM;
    QString IP;
    QString SO;
    TLogico SERVIDOR = tlNao;
    int SITUACAO = 0;
    int TIPO = 0;
    DateTime HOR_ACESSO_INI;
    DateTime HOR_ACESSO_FIM;
    QString USUARIO_SISTEMA;
    QString USUARIO_SO;
    QString SUBAREA_ATUAL;
    int ID_ALTERACAO_ATUAL = 0;
    QString PLATAFORMA;
    QString VERSAO_APP;
    QString NOME_APP;
    QString PARAMETROS;
    QString LATITUDE;
    QString LONGITUDE;
    QString COD_VERSAO_APP;
    qint64 COD_VERSAO_APP_INT = 0;
    bool ATUALIZADO = false;

    /// What the version check found: the version text and computer name of the highest recorded version.
    QString COD_VERSAO_APP_IDENT;
    QString NOME_TERM_IDENT;

private:
    void saveWithLog();
};

class TClasseTerminalDAO : public TClassePadraoDAO {
public:
    TClasseTerminalDAO() : TClassePadraoDAO(TClasseTerminal::Info(), "TTERMINAL", "ID", "GEN_TTERMINAL_ID") {}
};

}  // namespace novaprox
