#include "business/terminal/UClasseTerminal.h"

#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "core/Folders.h"
#include "core/Log.h"
#include "core/SystemRoutines.h"
#include "core/TextRoutines.h"
#include "core/USistema.h"
#include "core/USistemaInfo.h"
#include "core/db/UDbUtil.h"
#include "platform/Exception.h"
#include "platform/dataset/Query.h"
#include "platform/os/Clock.h"

namespace novaprox {

const ClassInfo& TClasseTerminal::Info() {
    using C = TClasseTerminal;
    static const ClassInfo info =
        describe<C>("TClasseTerminal", &TClassePadrao::Info())
            .field("Id", &C::Id, TAtributo("ID", tcrChavePrimaria), TValidacaoVazio())
            .field("TERMINAL", &C::TERMINAL, TAtributo("TERMINAL"))
            .field("NOME_TERM", &C::NOME_TERM, TAtributo("NOME_TERM"))
            .field("IP", &C::IP, TAtributo("IP"))
            .field("SO", &C::SO, TAtributo("SO"))
            .field("SERVIDOR", &C::SERVIDOR, TAtributo("SERVIDOR"))
            .field("SITUACAO", &C::SITUACAO, TAtributo("SITUACAO"))
            .field("TIPO", &C::TIPO, TAtributo("TIPO"))
            .field("HOR_ACESSO_INI", &C::HOR_ACESSO_INI, TAtributo("HOR_ACESSO_INI"))
            .field("HOR_ACESSO_FIM", &C::HOR_ACESSO_FIM, TAtributo("HOR_ACESSO_FIM"))
            .field("USUARIO_SISTEMA", &C::USUARIO_SISTEMA, TAtributo("USUARIO_SISTEMA"))
            .field("USUARIO_SO", &C::USUARIO_SO, TAtributo("USUARIO_SO"))
            .field("SUBAREA_ATUAL", &C::SUBAREA_ATUAL, TAtributo("SUBAREA_ATUAL"))
            .field("ID_ALTERACAO_ATUAL", &C::ID_ALTERACAO_ATUAL, TAtributo("ID_ALTERACAO_ATUAL"))
            .field("PLATAFORMA", &C::PLATAFORMA, TAtributo("PLATAFORMA"))
            .field("VERSAO_APP", &C::VERSAO_APP, TAtributo("VERSAO_APP"))
            .field("NOME_APP", &C::NOME_APP, TAtributo("NOME_APP"))
            .field("PARAMETROS", &C::PARAMETROS, TAtributo("PARAMETROS"))
            .field("LATITUDE", &C::LATITUDE, TAtributo("LATITUDE"))
            .field("LONGITUDE", &C::LONGITUDE, TAtributo("LONGITUDE"))
            .field("COD_VERSAO_APP", &C::COD_VERSAO_APP, TAtributo("COD_VERSAO_APP"))
            .field("COD_VERSAO_APP_INT", &C::COD_VERSAO_APP_INT, TAtributo("COD_VERSAO_APP_INT"))
            .field("ATUALIZADO", &C::ATUALIZADO, TAtributo("ATUALIZADO"));
    return info;
}

TClasseTerminal::TClasseTerminal(int id) : TClasseTerminal() {
    GetDAO().Buscar(id, *this);
}

TClasseTerminal::TClasseTerminal(const QString& terminal) : TClasseTerminal() {
    // A blank value would match every row.
    if (!terminal.trimmed().isEmpty())
        GetDAO().Buscar(terminal, *this, "TERMINAL");
}

std::unique_ptr<TClasseTerminal> TClasseTerminal::CreateByApp(const QString& terminal, const QString& nomeApp) {
    auto objeto = std::make_unique<TClasseTerminal>();
    if (!terminal.trimmed().isEmpty() && !nomeApp.trimmed().isEmpty())
        objeto->GetDAO().Buscar(QVariantList{terminal, nomeApp}, *objeto, QStringList{"TERMINAL", "NOME_APP"}, nullptr,
                                false);
    return objeto;
}

std::unique_ptr<TClasseTerminal> TClasseTerminal::CreateByAditoria(const QString& subArea, int id) {
    auto objeto = std::make_unique<TClasseTerminal>();
    if (!subArea.trimmed().isEmpty())
        objeto->GetDAO().Buscar(QVariantList{subArea, id}, *objeto, QStringList{"SUBAREA_ATUAL", "ID_ALTERACAO_ATUAL"},
                                nullptr, false);
    return objeto;
}

std::shared_ptr<TClassePadraoDAO> TClasseTerminal::GetInstanceDAO() {
    return std::make_shared<TClasseTerminalDAO>();
}

QString TClasseTerminal::IdentificacaoMaquina() {
    return MD5Texto(GetInfoDisco(7).toString());
}

void TClasseTerminal::PopulaDadosTerm() {
    TERMINAL = IdentificacaoMaquina();
    NOME_TERM = GetNomeComputador();
    VERSAO_APP = TSistemaInfo::StrVersao();
    COD_VERSAO_APP = VERSAO_APP;
    COD_VERSAO_APP_INT = SomenteNumeros(COD_VERSAO_APP).toLongLong();
    PLATAFORMA = "Windows";
    NOME_APP = GetNomeAplicativo();
    IP = GetIPLocal();
    SO = GetVersaoWindows();
    SERVIDOR = tlNao;
    SITUACAO = 1;
    TIPO = 0;
    LATITUDE = "0.0";
    LONGITUDE = "0.0";
    USUARIO_SISTEMA = loggedInUserLogin();
    USUARIO_SO = GetUsuarioWindows();
}

void TClasseTerminal::ValidaVersao() {
    TDbUtil* util = connectedDbUtil();
    if (!util)
        return;
    // Highest version first, so that a program is up to date only when no row of its name holds a newer one.
    const std::unique_ptr<Query> query = util->GetQuery(
        "select t.NOME_TERM, t.COD_VERSAO_APP, max(COALESCE(t.COD_VERSAO_APP_INT, 0)) AUX "
        "from TTERMINAL t "
        "where t.NOME_APP = :PE_NOME_APP "
        "GROUP BY t.NOME_TERM, t.COD_VERSAO_APP "
        "ORDER BY 3 DESC");
    if (!query)
        return;
    query->setParam("PE_NOME_APP", NOME_APP);
    query->open();
    if (query->isEmpty()) {
        COD_VERSAO_APP_IDENT.clear();
        NOME_TERM_IDENT.clear();
        ATUALIZADO = COD_VERSAO_APP_INT >= 0;
        return;
    }
    COD_VERSAO_APP_IDENT = query->findField("COD_VERSAO_APP")->asString();
    NOME_TERM_IDENT = query->findField("NOME_TERM")->asString();
    ATUALIZADO = COD_VERSAO_APP_INT >= query->findField("AUX")->asInt64();
}

void TClasseTerminal::saveWithLog() {
    try {
        Salvar();
    } catch (const std::exception& error) {
        GravaLogArquivo(GetPastaLog() + GetNomeLogExcecao(), messageOf(error), stackTraceOf(error));
    }
}

void TClasseTerminal::IniciaTerminal() {
    HOR_ACESSO_INI = now();
    HOR_ACESSO_FIM = DateTime();
    ID_ALTERACAO_ATUAL = 0;
    SUBAREA_ATUAL.clear();
    saveWithLog();
}

void TClasseTerminal::FechaTerminal() {
    // Closing a run that was never recorded would make a row for a program that is ending.
    if (Id <= 0)
        return;
    SITUACAO = 0;
    HOR_ACESSO_FIM = now();
    ID_ALTERACAO_ATUAL = 0;
    SUBAREA_ATUAL.clear();
    saveWithLog();
}

void TClasseTerminal::GravaAuditoriaTerminal(const QString& subArea, int id) {
    const auto terminal = CreateByApp(IdentificacaoMaquina(), GetNomeAplicativo());
    if (terminal->Id <= 0)
        return;
    terminal->ID_ALTERACAO_ATUAL = id;
    terminal->SUBAREA_ATUAL = subArea;
    terminal->Salvar();
}

void TClasseTerminal::LimpaAuditoriaTerminal(const QString& terminal) {
    const auto registro =
        CreateByApp(terminal.trimmed().isEmpty() ? IdentificacaoMaquina() : terminal, GetNomeAplicativo());
    if (registro->Id <= 0)
        return;
    registro->ID_ALTERACAO_ATUAL = 0;
    registro->SUBAREA_ATUAL.clear();
    registro->Salvar();
}

bool TSistema::IniciaTerminal() {
    const auto terminal = TClasseTerminal::CreateByApp(TClasseTerminal::IdentificacaoMaquina(), GetNomeAplicativo());
    terminal->PopulaDadosTerm();
    if (terminal->Id == 0)
        SetMsgOperador("terminal registrado!");
    terminal->ValidaVersao();
    terminal->IniciaTerminal();
    return true;
}

bool TSistema::FechaTerminal() {
    // This program's row: another program of the family on this computer may still be running.
    TClasseTerminal::CreateByApp(TClasseTerminal::IdentificacaoMaquina(), GetNomeAplicativo())->FechaTerminal();
    return true;
}

std::unique_ptr<Query> TClasseTerminal::GetViewAuditoriaConexoes() {
    TDbUtil* util = connectedDbUtil();
    if (!util)
        return nullptr;
    return util->GetQuery(
        "SELECT * FROM VW_AUDITORIA_CONEXAO WHERE DATA_CONEXAO BETWEEN :PE_DT_HR_INI AND :PE_DT_HR_FIM");
}

}  // namespace novaprox
