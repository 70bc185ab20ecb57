#pragma once

#include <QString>

#include <memory>

#include "core/UConst.h"
#include "core/USistemaInfo.h"

namespace novaprox {

class TBancoDados;
class TBibliotecaConsulta;
class TClasseCaixa;
class TClasseParamTerminal;
class TClasseTerminal;
class TClasseUsuEmp;
class TDbUtil;
class TEmpresa;

/// The data of the application context.
struct TSistemaContext {
    /// Forgets the session. The database utility object, the catalogue and the lookup library stay.
    void Reset() { *this = {.DbUtil = DbUtil, .BD = BD, .BibliotecaConsulta = BibliotecaConsulta}; }

    /// Declared first, so that it outlives everything that may hold one of its queries.
    std::shared_ptr<TDbUtil> DbUtil;
    std::shared_ptr<TBancoDados> BD;
    std::shared_ptr<TBibliotecaConsulta> BibliotecaConsulta;

    std::shared_ptr<TClasseCaixa> Caixa;
    std::shared_ptr<TClasseParamTerminal> ParamTerminal;
    std::shared_ptr<TClasseTerminal> Terminal;
    std::shared_ptr<TClasseUsuEmp> UsuarioEmpresa;
    std::shared_ptr<TEmpresa> Empresa;

    TTipoAmbienteSistema Ambiente = tambProducao;
    TTipoAmbientePAF TipoAmbientePAF = tapProducao;
    TTipoAplicativo Aplicativo = SisRetaguarda;
    QString TituloApp;
    int CodigoTerminal = 0;
    QString NomeTerminal;

    int CodigoEmpresa = 0;
    QString LoginUsuario;
    bool EhMatrizESupervisor = false;

    TEstadoVenda EstadoPDV = estPdvNI;
    TEstadoCaixa EstadoCaixa = ecSemControle;
    bool CanceladoPeloOperador = false;
    QString MsgCliente;
    QString MsgOperador;
    QString MsgLog;

    int IdTabelaPrecoSelecionada = 0;
    QString CodigoCliente;
    QString NumeroPreVenda;
    int IdEventoEstabelecimento = 0;
    bool ExibeProdInativos = false;
    QString SetorConta;
    int IdSetorConta = 0;
    bool FlagMonitorContas = false;

    QString NumeroSerieECF;
    /// The fiscal printer's restart counter.
    int NumeroCroECF = 0;
    bool FlagMonitorECF = false;
    /// True while no fiscal reduction file, or stock file, is pending.
    bool PendenciasBlocoXReducaoValido = true;
    bool PendenciasBlocoXEstoqueValido = true;
};

}  // namespace novaprox
