/*
 * Keeps the cash periods of a terminal: finds the open one or prepares a new one, opens it, closes
 * it and reads back the last closing balance. GetCaixaTerm returns a period in memory, AbreCaixa
 * closes whatever else the terminal has open and stores this one as open, and FechaCaixa stores it
 * as closed. Those two save the object, with BeforeSalvar stamping it, whereas the clean-up of
 * duplicates updates the table directly and sets the stamps itself. The SQL writes 0 for open and
 * 1 for closed, so these numbers must stay in step with TEstadoCaixa.
 */
#include "business/financeiro/UClasseCaixa.h"

#include <QUuid>

#include "business/acesso/UClasseUsuario.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/financeiro/UClasseConta.h"
#include "business/parametros/UClasseParamTerminal.h"
#include "business/parametros/UClasseParametros.h"
#include "core/USistema.h"
#include "core/db/UDbUtil.h"
#include "platform/dataset/Query.h"
#include "platform/os/Clock.h"

namespace novaprox {

namespace {

// These markers stand in OPERADOR where a login would be, so a period closed automatically can be
// told from one closed by a person.
const QString kDuplicateCorrection = "AUTO_CORRECAO_DUPLICADO";
const QString kClosedByNewOpening = "AUTO_ENCERRAMENTO_NOVA_ABERTURA";

}  // namespace

const ClassInfo& TClasseCaixa::Info() {
    using C = TClasseCaixa;
    // Binds members to columns of the same name. The cached account and the automatic closing flag
    // are not listed, so they live in memory only.
    static const ClassInfo info =
        describe<C>("TClasseCaixa", &TClassePadrao::Info())
            .field("ID", &C::ID, TAtributo("ID", tcrChavePrimaria))
            .field("DESCRICAO", &C::DESCRICAO, TAtributo("DESCRICAO"))
            .field("DTHR_ABERTURA", &C::DTHR_ABERTURA, TAtributo("DTHR_ABERTURA"))
            .field("ID_USU_ABERTURA", &C::ID_USU_ABERTURA, TAtributo("ID_USU_ABERTURA", tcrChaveEstrangeira))
            .field("LOGIN_USU_ABERTURA", &C::LOGIN_USU_ABERTURA, TAtributo("LOGIN_USU_ABERTURA"))
            .field("SALDO_INICIAL", &C::SALDO_INICIAL, TAtributo("SALDO_INICIAL"))
            .field("DTHR_FECHAMENTO", &C::DTHR_FECHAMENTO, TAtributo("DTHR_FECHAMENTO"))
            .field("ID_USU_FECHAMENTO", &C::ID_USU_FECHAMENTO, TAtributo("ID_USU_FECHAMENTO", tcrChaveEstrangeira))
            .field("LOGIN_USU_FECHAMENTO", &C::LOGIN_USU_FECHAMENTO, TAtributo("LOGIN_USU_FECHAMENTO"))
            .field("SALDO_FECHAMENTO", &C::SALDO_FECHAMENTO, TAtributo("SALDO_FECHAMENTO"))
            .field("SITUACAO", &C::SITUACAO, TAtributo("SITUACAO"))
            .field("TERMINAL", &C::TERMINAL, TAtributo("TERMINAL"))
            .field("ID_TERMINAL", &C::ID_TERMINAL, TAtributo("ID_TERMINAL", tcrChaveEstrangeira))
            .field("ID_EMPRESA", &C::ID_EMPRESA, TAtributo("ID_EMPRESA", tcrChaveEstrangeira))
            .field("ID_CONTA", &C::ID_CONTA, TAtributo("ID_CONTA", tcrChaveEstrangeira))
            .field("MANTEVE_ULTIMO_VALOR", &C::MANTEVE_ULTIMO_VALOR, TAtributo("MANTEVE_ULTIMO_VALOR"))
            .field("NR_SERIE_IMP", &C::NR_SERIE_IMP, TAtributo("NR_SERIE_IMP"))
            .field("VLR_DIFERENCA", &C::VLR_DIFERENCA, TAtributo("VLR_DIFERENCA"))
            .field("VLR_INFORMADO", &C::VLR_INFORMADO, TAtributo("VLR_INFORMADO"))
            .field("SALDO_FECHAMENTO_CALCULADO", &C::SALDO_FECHAMENTO_CALCULADO,
                   TAtributo("SALDO_FECHAMENTO_CALCULADO"))
            .field("VLR_VENDA_BRUTA", &C::VLR_VENDA_BRUTA, TAtributo("VLR_VENDA_BRUTA"))
            .field("QTD_DOC_CANCELADO", &C::QTD_DOC_CANCELADO, TAtributo("QTD_DOC_CANCELADO"))
            .field("TOTAL_DOC_CANCELADO", &C::TOTAL_DOC_CANCELADO, TAtributo("TOTAL_DOC_CANCELADO"))
            .field("QTD_DOC_DEVOLVIDO", &C::QTD_DOC_DEVOLVIDO, TAtributo("QTD_DOC_DEVOLVIDO"))
            .field("TOTAL_DOC_DEVOLVIDO", &C::TOTAL_DOC_DEVOLVIDO, TAtributo("TOTAL_DOC_DEVOLVIDO"))
            .field("QTD_DOC_PENDENTE", &C::QTD_DOC_PENDENTE, TAtributo("QTD_DOC_PENDENTE"))
            .field("TOTAL_DOC_PENDENTE", &C::TOTAL_DOC_PENDENTE, TAtributo("TOTAL_DOC_PENDENTE"))
            .field("UUID", &C::UUID, TAtributo("UUID"))
            .field("DT_HR_ATUALIZACAO", &C::DT_HR_ATUALIZACAO, TAtributo("DT_HR_ATUALIZACAO"))
            .field("OPERADOR", &C::OPERADOR, TAtributo("OPERADOR"))
            .field("FLAG_SYNC", &C::FLAG_SYNC, TAtributo("FLAG_SYNC"));
    return info;
}

TClasseCaixa::TClasseCaixa() : TClassePadrao(Info()) {}

TClasseCaixa::TClasseCaixa(int id) : TClasseCaixa() {
    // When no row is found the ID does not become positive, which is what the callers below test.
    GetDAO().Buscar(id, *this);
}

TClasseCaixa::TClasseCaixa(int aIdEmpresa, int aIdTerminal, int aIdContaFinancDiaria, TEstadoCaixa aSituacao)
    : TClasseCaixa() {
    // Values and columns pair up by position, so both lists must keep the same order.
    GetDAO().Buscar(QVariantList{aIdEmpresa, aIdTerminal, aIdContaFinancDiaria, static_cast<int>(aSituacao)}, *this,
                    QStringList{"ID_EMPRESA", "ID_TERMINAL", "ID_CONTA", "SITUACAO"}, nullptr, false);
}

// Defined where TClasseConta is a complete type, since the owned account can only be deleted
// there.
TClasseCaixa::~TClasseCaixa() = default;

std::shared_ptr<TClassePadraoDAO> TClasseCaixa::GetInstanceDAO() {
    return std::make_shared<TDAOClasseCaixa>();
}

std::unique_ptr<TClasseCaixa> TClasseCaixa::GetCaixaTerm(int aIdEmpresa, int aIdTerminal, int aIdContaFinancDiaria) {
    // There are four outcomes to tell apart: null when the session is not set up, a blank period
    // when cash control does not apply, a stored open period with an ID above 0, or a prepared
    // period that is not stored yet.
    if (!Sistema || !Sistema->ParamTerm || !Sistema->Empresa() || !Sistema->Empresa()->Parametros)
        return nullptr;
    const TClasseParamTerminal& terminal = *Sistema->ParamTerm;
    const TEmpresa& empresa = *Sistema->Empresa();
    // Zero stands for the terminal's own setting. A negative id is not replaced and ends in the
    // blank period below.
    if (aIdEmpresa == 0)
        aIdEmpresa = terminal.ID_EMPRESA;
    if (aIdTerminal == 0)
        aIdTerminal = terminal.ID_TERMINAL;
    if (aIdContaFinancDiaria == 0)
        aIdContaFinancDiaria = terminal.ID_CONTA_DIARIA;

    // This check comes before the database is touched, so with cash control off no period is
    // closed or looked up.
    const auto& financeiro = empresa.Parametros->paramFinanceiro;
    if (!financeiro || financeiro->controlaCaixa != tlSim || aIdContaFinancDiaria <= 0 || aIdTerminal <= 0 ||
        aIdEmpresa <= 0)
        return std::make_unique<TClasseCaixa>();

    // Runs before the search, so that older periods left open are already closed when it looks.
    LimpaCaixasDuplicadosTerm(aIdEmpresa, aIdTerminal, aIdContaFinancDiaria);

    int idAberto = 0;
    if (TDbUtil* db = connectedDbUtil()) {
        // The terminal is matched in either column, because rows differ in which one they fill.
        // The newest opening wins, and the higher ID decides between equal times.
        std::unique_ptr<Query> consulta = db->GetQuery(
            "SELECT FIRST 1 ID FROM TCAIXA "
            "WHERE ID_EMPRESA = :PE_EMP AND (TERMINAL = :PE_TERM OR ID_TERMINAL = :PE_TERM) AND ID_CONTA = :PE_CONTA "
            "AND SITUACAO = 0 "
            "ORDER BY DTHR_ABERTURA DESC, ID DESC");
        if (consulta) {
            consulta->setParam("PE_EMP", aIdEmpresa);
            consulta->setParam("PE_TERM", aIdTerminal);
            consulta->setParam("PE_CONTA", aIdContaFinancDiaria);
            consulta->open();
            if (!consulta->isEmpty())
                idAberto = consulta->field("ID").asInt();
        }
    }
    // Without a result from the query, whether for lack of a row or of a connection, the load by
    // company, terminal, account and state is tried, which matches ID_TERMINAL alone.
    auto caixa = idAberto > 0 ? std::make_unique<TClasseCaixa>(idAberto)
                              : std::make_unique<TClasseCaixa>(aIdEmpresa, aIdTerminal, aIdContaFinancDiaria, ecAberto);
    if (caixa->ID > 0)
        return caixa;

    // A new period, prepared for the operator to open.
    caixa = std::make_unique<TClasseCaixa>();
    // Nothing is saved here. The period stays closed in memory until AbreCaixa turns it to open
    // and stores it, so merely asking for the terminal's period adds no row.
    caixa->SITUACAO = ecFechado;
    // Both terminal columns are filled, because getVlrUltimoFechamento searches by TERMINAL while
    // the load by state searches by ID_TERMINAL.
    caixa->TERMINAL = aIdTerminal;
    caixa->ID_TERMINAL = aIdTerminal;
    caixa->ID_EMPRESA = aIdEmpresa;
    caixa->ID_CONTA = aIdContaFinancDiaria;
    caixa->DTHR_ABERTURA = now();
    if (empresa.UsuarioLogado) {
        caixa->ID_USU_ABERTURA = empresa.UsuarioLogado->ID;
        caixa->LOGIN_USU_ABERTURA = empresa.UsuarioLogado->Login;
    }
    return caixa;
}

// Closes the open periods of a terminal that have a later open one, whatever their accounts. Equal
// opening times are decided by the ID, so one of them survives. Example: with periods 10 opened at
// 08:00 and 11 and 12 both opened at 09:00, 10 and 11 are closed and 12 stays open.
void TClasseCaixa::LimpaCaixasDuplicadosTerm(int aIdEmpresa, int aIdTerminal, int /*aIdConta*/) {
    if (aIdEmpresa <= 0 || aIdTerminal <= 0)
        return;
    TDbUtil* db = connectedDbUtil();
    if (!db)
        return;
    // Rows of older programs keep the terminal in TERMINAL and newer ones in ID_TERMINAL; a TERMINAL of 0 is a row
    // that never had the older column filled, so it must not make periods of different terminals look alike.
    std::unique_ptr<Query> duplicados = db->GetQuery(
        "SELECT C.ID, C.DTHR_ABERTURA, COALESCE(C.SALDO_INICIAL, 0) AS SALDO_INICIAL, "
        "COALESCE(C.ID_USU_ABERTURA, 1) AS ID_USU_ABERTURA "
        "FROM TCAIXA C "
        "WHERE C.ID_EMPRESA = :PE_EMP AND (C.TERMINAL = :PE_TERM OR C.ID_TERMINAL = :PE_TERM) AND C.SITUACAO = 0 "
        "  AND EXISTS ( "
        "    SELECT 1 FROM TCAIXA C2 "
        "    WHERE COALESCE(C2.ID_EMPRESA, 0) = COALESCE(C.ID_EMPRESA, 0) "
        "      AND COALESCE(NULLIF(C2.TERMINAL, 0), C2.ID_TERMINAL) = COALESCE(NULLIF(C.TERMINAL, 0), C.ID_TERMINAL) "
        "      AND C2.SITUACAO = 0 "
        "      AND (C2.DTHR_ABERTURA > C.DTHR_ABERTURA OR (C2.DTHR_ABERTURA = C.DTHR_ABERTURA AND C2.ID > C.ID)) "
        "  ) ");
    if (!duplicados)
        return;
    duplicados->setParam("PE_EMP", aIdEmpresa);
    duplicados->setParam("PE_TERM", aIdTerminal);
    duplicados->open();
    for (duplicados->first(); !duplicados->eof(); duplicados->next()) {
        // The period is closed as if nothing had happened in it: one opened at 08:00 with 100.00
        // also closes at 08:00 with 100.00, and the difference is 0. The closing user is the one
        // who opened it, or 1 when none is stored. This statement does not pass through
        // BeforeSalvar, hence the explicit update time and operator.
        std::unique_ptr<Query> encerra = db->GetQuery(
            "UPDATE TCAIXA SET SITUACAO = 1, DTHR_FECHAMENTO = :PE_DTHR, ID_USU_FECHAMENTO = :PE_USU, "
            "SALDO_FECHAMENTO = :PE_SALDO, VLR_INFORMADO = :PE_SALDO, VLR_DIFERENCA = 0, "
            "DT_HR_ATUALIZACAO = CURRENT_TIMESTAMP, OPERADOR = :PE_OP "
            "WHERE ID = :PE_ID",
            false, true);
        // A query that cannot be created skips this period only; the loop goes on with the others.
        if (!encerra)
            continue;
        encerra->setParam("PE_DTHR", QVariant::fromValue(duplicados->field("DTHR_ABERTURA").asDateTime()));
        encerra->setParam("PE_USU", duplicados->field("ID_USU_ABERTURA").asInt());
        encerra->setParam("PE_SALDO", duplicados->field("SALDO_INICIAL").asFloat());
        encerra->setParam("PE_OP", kDuplicateCorrection);
        encerra->setParam("PE_ID", duplicados->field("ID").asInt());
        encerra->execute();
    }
}

// The other periods are closed before this one is saved as open, so this row does not add a second
// open period while they are being dealt with. Without a company or terminal there is nothing to
// compare with, and the period is just saved as open.
bool TClasseCaixa::AbreCaixa() {
    if (ID_EMPRESA > 0 && ID_TERMINAL > 0) {
        LimpaCaixasDuplicadosTerm(ID_EMPRESA, ID_TERMINAL, ID_CONTA);
        // What is left open of the terminal, on this account or on another, gives way to this period.
        std::vector<int> abertos;
        // The ids are gathered first and the query is released before any period is closed,
        // because closing writes to the same table that the query reads. The condition on ID keeps
        // a period that is already stored from closing itself.
        if (TDbUtil* db = connectedDbUtil()) {
            std::unique_ptr<Query> consulta = db->GetQuery(
                "SELECT ID FROM TCAIXA WHERE ID_EMPRESA = :PE_EMP AND (TERMINAL = :PE_TERM OR ID_TERMINAL = :PE_TERM) "
                "AND SITUACAO = 0 AND ID <> :PE_ID ORDER BY DTHR_ABERTURA, ID");
            if (consulta) {
                consulta->setParam("PE_EMP", ID_EMPRESA);
                consulta->setParam("PE_TERM", ID_TERMINAL);
                consulta->setParam("PE_ID", ID);
                consulta->open();
                for (consulta->first(); !consulta->eof(); consulta->next())
                    abertos.push_back(consulta->field("ID").asInt());
            }
        }
        for (int id : abertos) {
            // The period is loaded whole because closing saves the object, and its state is
            // checked again in case it was closed after the query ran.
            TClasseCaixa anterior(id);
            if (anterior.ID > 0 && anterior.SITUACAO == ecAberto)
                closeForNewOpening(anterior);
        }
    }
    SITUACAO = ecAberto;
    return Salvar();
}

// Unlike the clean-up of duplicates, this closes at the current time and through a normal save. A
// closing user already present is kept; otherwise it is the user opening the new period. Example:
// a period opened by user 3 with 150.00 gives way to one opened by user 7, and is closed by user 7
// with 150.00.
void TClasseCaixa::closeForNewOpening(TClasseCaixa& anterior) const {
    anterior.DTHR_FECHAMENTO = now();
    if (anterior.ID_USU_FECHAMENTO <= 0)
        anterior.ID_USU_FECHAMENTO = ID_USU_ABERTURA;
    anterior.SALDO_FECHAMENTO = anterior.SALDO_INICIAL;
    anterior.OPERADOR = kClosedByNewOpening;
    // Must be set before FechaCaixa, or BeforeSalvar would replace the marker in OPERADOR with the
    // logged-in login.
    anterior.automaticClosing_ = true;
    anterior.FechaCaixa();
}

// Changes the state alone. The closing time, user and balances must be filled by the caller first,
// and getVlrUltimoFechamento passes over a period without a closing time.
bool TClasseCaixa::FechaCaixa() {
    SITUACAO = ecFechado;
    return Salvar();
}

// Uses this object's company, TERMINAL and account, which must be set beforehand. Automatic
// closings count too, and since they close with their opening balance, they pass that amount on. A
// result of 0 can mean a zero balance, no earlier closing or no connection.
double TClasseCaixa::getVlrUltimoFechamento() {
    TDbUtil* db = connectedDbUtil();
    if (!db)
        return 0;
    std::unique_ptr<Query> consulta = db->GetQuery(
        "SELECT FIRST 1 C.SALDO_FECHAMENTO FROM TCAIXA C \n"
        "WHERE (C.SITUACAO = 1)\n"
        "AND C.ID_EMPRESA = :PE_EMPRESA\n"
        "AND C.TERMINAL = :PE_TERMINAL\n"
        "AND C.ID_CONTA = :PE_CONTA\n"
        "AND C.DTHR_FECHAMENTO IS NOT NULL ORDER BY C.DTHR_FECHAMENTO DESC");
    if (!consulta)
        return 0;
    consulta->setParam("PE_EMPRESA", ID_EMPRESA);
    consulta->setParam("PE_TERMINAL", TERMINAL);
    consulta->setParam("PE_CONTA", ID_CONTA);
    consulta->open();
    return consulta->isEmpty() ? 0 : consulta->field("SALDO_FECHAMENTO").asFloat();
}

TClasseConta* TClasseCaixa::GetContaDiaria() {
    // The account is kept until ID_CONTA changes, and then loaded again on the next call. Without
    // a valid ID_CONTA the result is whatever is held, possibly null. The object remains the
    // owner, so a pointer obtained earlier is no longer valid once the account is replaced.
    if (ID_CONTA <= 0 || (contaDiaria_ && contaDiaria_->Id == ID_CONTA))
        return contaDiaria_.get();
    contaDiaria_ = std::make_unique<TClasseConta>(ID_CONTA);
    return contaDiaria_.get();
}

void TClasseCaixa::SetContaDiaria(std::unique_ptr<TClasseConta> conta) {
    // ID_CONTA is left alone, so an account whose Id differs from a positive ID_CONTA is replaced
    // at the next GetContaDiaria.
    contaDiaria_ = std::move(conta);
}

void TClasseCaixa::BeforeSalvar() {
    TClassePadrao::BeforeSalvar();
    DT_HR_ATUALIZACAO = now();
    // An automatic closing has already put its marker in OPERADOR, so the login is filled in for
    // the other saves only.
    if (!automaticClosing_)
        OPERADOR = loggedInLogin();
    // Generated once and then kept, so the period has the same identifier through later saves. It
    // is stored in upper case with braces.
    if (UUID.isEmpty())
        UUID = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

}  // namespace novaprox
