#include "business/parametros/UClasseParamTerminal.h"

#include <optional>
#include <utility>

#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/parametros/UClassePARAM_NFCE.h"
#include "business/parametros/UClasseParamNFe.h"
#include "business/parametros/UClasseParamPED_Contrato.h"
#include "business/parametros/UClasseParametros.h"
#include "core/USistema.h"
#include "core/db/UCfgDB.h"
#include "platform/os/Clock.h"
#include "platform/text/IniFile.h"

namespace novaprox {

const ClassInfo& TClasseParamTerminal::Info() {
    using C = TClasseParamTerminal;
    static const ClassInfo info =
        describe<C>("TClasseParamTerminal", &TClassePadrao::Info())
            .field("ID_TERMINAL", &C::ID_TERMINAL, TAtributo("ID_TERMINAL", tcrChavePrimaria))
            .field("ID_EMPRESA", &C::ID_EMPRESA, TAtributo("ID_EMPRESA", tcrChaveEstrangeira))
            .field("ID_CONTA_DIARIA", &C::ID_CONTA_DIARIA, TAtributo("ID_CONTA_DIARIA", tcrChaveEstrangeira))
            .field("POSSUI_CTRL_CAIXA", &C::POSSUI_CTRL_CAIXA, TAtributo("POSSUI_CTRL_CAIXA"))
            .field("POSSUI_TEF", &C::POSSUI_TEF, TAtributo("POSSUI_TEF"))
            .field("POSSUI_CONVCARD", &C::POSSUI_CONVCARD, TAtributo("POSSUI_CONVCARD"))
            .field("POSSUI_BALANCA", &C::POSSUI_BALANCA, TAtributo("POSSUI_BALANCA"))
            .field("POSSUI_GAVETA", &C::POSSUI_GAVETA, TAtributo("POSSUI_GAVETA"))
            .field("POSSUI_PIX", &C::POSSUI_PIX, TAtributo("POSSUI_PIX"))
            .field("POSSUI_LEITOR_CODBAR_INTEGRADO", &C::POSSUI_LEITOR_CODBAR_INTEGRADO,
                   TAtributo("POSSUI_LEITOR_CODBAR_INTEGRADO"))
            .field("NOME_TERMINAL", &C::NOME_TERMINAL, TAtributo("NOME_TERMINAL"))
            .field("SITUACAO", &C::SITUACAO, TAtributo("SITUACAO"))
            .field("TIPO_EMISSOR", &C::TIPO_EMISSOR, TAtributo("TIPO_EMISSOR"))
            .field("TIPO_TOTEM_PDV", &C::TIPO_TOTEM_PDV, TAtributo("TIPO_TOTEM_PDV"))
            .field("Operador", &C::Operador, TAtributo("OPERADOR"))
            .field("DtHrAtualizacao", &C::DtHrAtualizacao, TAtributo("DT_HR_ATUALIZACAO"))
            .field("DT_ULT_CHECAGEM", &C::DT_ULT_CHECAGEM, TAtributo("DT_ULT_CHECAGEM"))
            .field("SITUACAO_CERTIFICADO", &C::SITUACAO_CERTIFICADO, TAtributo("SITUACAO_CERTIFICADO"))
            .field("QTD_PENDENCIAS_FISCAL", &C::QTD_PENDENCIAS_FISCAL, TAtributo("QTD_PENDENCIAS_FISCAL"))
            .field("DIAS_PENDENCIAS_FISCAL", &C::DIAS_PENDENCIAS_FISCAL, TAtributo("DIAS_PENDENCIAS_FISCAL"))
            .field("DOC_PADRAO_FATURAMENTO", &C::DOC_PADRAO_FATURAMENTO, TAtributo("DOC_PADRAO_FATURAMENTO"))
            .field("PROCESSA_FILA_CONTACLIENTE", &C::PROCESSA_FILA_CONTACLIENTE,
                   TAtributo("PROCESSA_FILA_CONTACLIENTE"))
            .field("SITUACAO_FISCAL", &C::SITUACAO_FISCAL)
            .getter("STR_SITUACAO", &C::STR_SITUACAO)
            .getter("CodModeloDocFiscal", &C::CodModeloDocFiscal)
            .getter("MaskQtd", &C::MaskQtd)
            .getter("MaskValor", &C::MaskValor);
    return info;
}

TClasseParamTerminal::TClasseParamTerminal() : TClasseParametro(Info(), {"ID_TERMINAL", "ID_EMPRESA"}) {}

TClasseParamTerminal::TClasseParamTerminal(int aIdTerminal, int aIdEmpresa) : TClasseParamTerminal() {
    Localizar({aIdTerminal, aIdEmpresa}, {"ID_TERMINAL", "ID_EMPRESA"});
}

TClasseParamTerminal::~TClasseParamTerminal() = default;

std::unique_ptr<TClasseParamTerminal> TClasseParamTerminal::CreateByTermLocal() {
    const IniFile ini(serverIniPath());
    const int idTerminal = ini.readInteger("CFG_TERM", "ID_TERMINAL", 0);
    const int idEmpresa = Sistema && Sistema->_CodigoEmpresaLogada > 0 ? Sistema->_CodigoEmpresaLogada
                                                                       : ini.readInteger("CFG_TERM", "ID_EMPRESA", 1);
    auto terminal = std::make_unique<TClasseParamTerminal>(idTerminal, idEmpresa);
    if (terminal->ID_EMPRESA == 0 && terminal->ID_TERMINAL == 0) {
        terminal->ID_EMPRESA = idEmpresa;
        terminal->ID_TERMINAL = idTerminal;
    }
    return terminal;
}

std::shared_ptr<TClassePadraoDAO> TClasseParamTerminal::GetInstanceDAO() {
    return std::make_shared<TDAOClasseParamTerminal>();
}

void TClasseParamTerminal::BeforeSalvar() {
    if (ID_EMPRESA == 0 && Sistema)
        ID_EMPRESA = Sistema->_CodigoEmpresaLogada;
    DtHrAtualizacao = now();
    Operador = loggedInUserLogin();
}

QString TClasseParamTerminal::STR_SITUACAO() const {
    switch (SITUACAO) {
        case TermAtivo: return "Ativo";
        case TermInativo: return "Inativo";
        case TermBloqueado: return "Bloqueado";
    }
    return {};
}

int TClasseParamTerminal::CodModeloDocFiscal() const {
    switch (TIPO_EMISSOR) {
        case tepdvNFCe:
        case tepdvDAF: return 65;
        case tepdvSAT: return 59;
        case tepdvNFe: return 55;
        case tepdvNFsical:
        case tepdvPED_CI: return 0;
    }
    return 0;
}

QString TClasseParamTerminal::StrIdTerminal() const {
    return QString("%1").arg(ID_TERMINAL, 3, 10, QChar('0'));
}

QString TClasseParamTerminal::StrAplicativo() const {
    switch (TIPO_EMISSOR) {
        case tepdvNFsical: return "Pedidos";
        case tepdvNFCe: return "NFC-e";
        case tepdvSAT: return "SAT";
        case tepdvNFe: return "NF-e";
        case tepdvDAF:
        case tepdvPED_CI: return {};
    }
    return {};
}

template <typename T, typename Make>
T* TClasseParamTerminal::obter(Held<T>& held, int id, Make make) {
    // Compared with the id the object was made for, not with the one it holds: an object whose row is missing holds
    // 0, and making it again at every call would lose its edits and leave its users with a freed object.
    if (!held.objeto || held.id != id) {
        held.objeto = make();
        held.id = id;
    }
    return held.objeto.get();
}

TClasseParamBalanca* TClasseParamTerminal::GetParamBalanca() {
    const bool novo = !balanca_.objeto || balanca_.id != ID_TERMINAL;
    TClasseParamBalanca* balanca =
        obter(balanca_, ID_TERMINAL, [this] { return std::make_unique<TClasseParamBalanca>(ID_TERMINAL); });
    if (novo)
        balanca->ID_EMPRESA = ID_EMPRESA;
    return balanca;
}

TClasseParamBalCodBarras* TClasseParamTerminal::GetParamBalCodBarras() {
    const bool novo = !balCodBarras_.objeto || balCodBarras_.id != ID_EMPRESA;
    TClasseParamBalCodBarras* codBarras =
        obter(balCodBarras_, ID_EMPRESA, [this] { return std::make_unique<TClasseParamBalCodBarras>(ID_EMPRESA); });
    if (novo)
        codBarras->ID_EMPRESA = ID_EMPRESA;
    return codBarras;
}

TClasseParamGaveta* TClasseParamTerminal::GetParamGaveta() {
    return obter(gaveta_, ID_TERMINAL, [this] { return std::make_unique<TClasseParamGaveta>(ID_TERMINAL); });
}

TClasseParamPosPrinter* TClasseParamTerminal::GetParamPosPrinter() {
    return obter(posPrinter_, ID_TERMINAL, [this] { return std::make_unique<TClasseParamPosPrinter>(ID_TERMINAL); });
}

TClasseParamPinPad* TClasseParamTerminal::GetParamPinPad() {
    return obter(pinPad_, ID_TERMINAL, [this] { return std::make_unique<TClasseParamPinPad>(ID_TERMINAL); });
}

TClasseParamTEF* TClasseParamTerminal::GetParamTEF_Dial() {
    return obter(tefDial_, ID_TERMINAL, [this] { return std::make_unique<TClasseParamTEF>(ID_TERMINAL); });
}

TClasseParamTefApi* TClasseParamTerminal::GetParamTEF_Api() {
    return obter(tefApi_, ID_TERMINAL, [this] { return std::make_unique<TClasseParamTefApi>(ID_TERMINAL); });
}

TClasseParamPIX* TClasseParamTerminal::GetParamPix() {
    return obter(pix_, ID_EMPRESA, [this] { return TClasseParamPIX::CreateByEmpresa(ID_EMPRESA); });
}

TClasseParamTEF_ConvCard* TClasseParamTerminal::GetParamTEF_ConvCard() {
    return obter(tefConvCard_, ID_EMPRESA, [this] { return TClasseParamTEF_ConvCard::CreateByEmpresa(ID_EMPRESA); });
}

TClasseParamSAT* TClasseParamTerminal::GetParamSAT() {
    return obter(sat_, ID_TERMINAL, [this] { return TClasseParamSAT::CreatebyTerm(ID_TERMINAL); });
}

TClasseParamPDV* TClasseParamTerminal::GetParamPDV() {
    return obter(pdv_, ID_EMPRESA, [this] { return std::make_unique<TClasseParamPDV>(ID_EMPRESA); });
}

TClasseParamTotemPDV* TClasseParamTerminal::GetParamTotemPDV() {
    return obter(totemPdv_, ID_TERMINAL, [this] { return TClasseParamTotemPDV::CreateByTerminal(ID_TERMINAL); });
}

TClasseEmpresasGrupoEmpresarial* TClasseParamTerminal::GetEmpresa() {
    return obter(empresa_, ID_EMPRESA,
                 [this] { return std::make_unique<TClasseEmpresasGrupoEmpresarial>(ID_EMPRESA); });
}

void TClasseParamTerminal::SetParamBalanca(std::unique_ptr<TClasseParamBalanca> objeto) {
    balanca_.id = objeto ? objeto->ID_TERMINAL : 0;
    balanca_.objeto = std::move(objeto);
}

void TClasseParamTerminal::SetParamBalCodBarras(std::unique_ptr<TClasseParamBalCodBarras> objeto) {
    balCodBarras_.id = objeto ? objeto->ID_EMPRESA : 0;
    balCodBarras_.objeto = std::move(objeto);
}

void TClasseParamTerminal::SetParamGaveta(std::unique_ptr<TClasseParamGaveta> objeto) {
    gaveta_.id = objeto ? objeto->ID_TERMINAL : 0;
    gaveta_.objeto = std::move(objeto);
}

void TClasseParamTerminal::SetParamPosPrinter(std::unique_ptr<TClasseParamPosPrinter> objeto) {
    posPrinter_.id = objeto ? objeto->ID_TERMINAL : 0;
    posPrinter_.objeto = std::move(objeto);
}

void TClasseParamTerminal::SetParamPinPad(std::unique_ptr<TClasseParamPinPad> objeto) {
    pinPad_.id = objeto ? objeto->ID_TERMINAL : 0;
    pinPad_.objeto = std::move(objeto);
}

void TClasseParamTerminal::SetParamTEF_Dial(std::unique_ptr<TClasseParamTEF> objeto) {
    tefDial_.id = objeto ? objeto->ID_TERMINAL : 0;
    tefDial_.objeto = std::move(objeto);
}

void TClasseParamTerminal::SetParamTEF_Api(std::unique_ptr<TClasseParamTefApi> objeto) {
    tefApi_.id = objeto ? objeto->ID_TERMINAL : 0;
    tefApi_.objeto = std::move(objeto);
}

void TClasseParamTerminal::SetParamPix(std::unique_ptr<TClasseParamPIX> objeto) {
    pix_.id = objeto ? objeto->ID_EMPRESA : 0;
    pix_.objeto = std::move(objeto);
}

void TClasseParamTerminal::SetParamTEF_ConvCard(std::unique_ptr<TClasseParamTEF_ConvCard> objeto) {
    tefConvCard_.id = objeto ? objeto->ID_EMPRESA : 0;
    tefConvCard_.objeto = std::move(objeto);
}

void TClasseParamTerminal::SetParamSAT(std::unique_ptr<TClasseParamSAT> objeto) {
    sat_.id = objeto ? objeto->ID_TERMINAL : 0;
    sat_.objeto = std::move(objeto);
}

void TClasseParamTerminal::SetParamPDV(std::unique_ptr<TClasseParamPDV> objeto) {
    pdv_.id = objeto ? objeto->ID_EMPRESA : 0;
    pdv_.objeto = std::move(objeto);
}

void TClasseParamTerminal::SetParamTotemPDV(std::unique_ptr<TClasseParamTotemPDV> objeto) {
    totemPdv_.id = objeto ? objeto->ID_TERMINAL : 0;
    totemPdv_.objeto = std::move(objeto);
}

void TClasseParamTerminal::SetEmpresa(std::unique_ptr<TClasseEmpresasGrupoEmpresarial> objeto) {
    empresa_.id = objeto ? objeto->IDd : 0;
    empresa_.objeto = std::move(objeto);
}

bool TClasseParamTerminal::SalvarDetalhe() {
    bool resultado = false;
    std::exception_ptr mensagem;
    try {
        resultado = TClassePadrao::SalvarDetalhe();
    } catch (...) {
        // The messages are raised after the devices are saved, which happens whatever they say.
        mensagem = std::current_exception();
    }
    GetParamBalanca()->Salvar();
    GetParamBalCodBarras()->Salvar();
    GetParamSAT()->Salvar();
    GetParamPinPad()->Salvar();
    GetParamTEF_Dial()->Salvar();
    GetParamTEF_Api()->Salvar();
    GetParamTEF_ConvCard()->Salvar();
    GetParamGaveta()->Salvar();
    GetParamPosPrinter()->Salvar();
    GetParamPDV()->Salvar();
    GetParamTotemPDV()->Salvar();
    GetParamPix()->Salvar();
    if (mensagem)
        std::rethrow_exception(mensagem);
    return resultado;
}

namespace {

/// The masks of the section that the terminal's issuer type prints with; null when it is not loaded.
std::optional<std::pair<QString, QString>> issuerMasks() {
    const TParametros* todos = loggedInCompanyParameters();
    if (!Sistema || !Sistema->ParamTerm || !todos)
        return std::nullopt;
    const TParametros& parametros = *todos;
    switch (Sistema->ParamTerm->TIPO_EMISSOR) {
        case tepdvNFsical:
            if (parametros.paramGeral)
                return std::pair{parametros.paramGeral->maskQtdade, parametros.paramGeral->maskValor};
            break;
        case tepdvNFe:
            if (parametros.paramNFe)
                return std::pair{parametros.paramNFe->maskQtdade(), parametros.paramNFe->maskValor()};
            break;
        case tepdvPED_CI:
            if (parametros.paramPED)
                return std::pair{parametros.paramPED->maskQtdade(), parametros.paramPED->maskValor()};
            break;
        case tepdvNFCe:
        case tepdvSAT:
        case tepdvDAF:
            if (parametros.paramNFCe)
                return std::pair{parametros.paramNFCe->maskQtdade(), parametros.paramNFCe->maskValor()};
            break;
    }
    return std::nullopt;
}

const QString kDefaultMask = ",0.00";

}  // namespace

QString TClasseParamTerminal::MaskQtd() const {
    const auto mascaras = issuerMasks();
    return mascaras ? mascaras->first : kDefaultMask;
}

QString TClasseParamTerminal::MaskValor() const {
    const auto mascaras = issuerMasks();
    return mascaras ? mascaras->second : kDefaultMask;
}

}  // namespace novaprox
