#pragma once

#include <QString>

#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"
#include "platform/text/DateTime.h"

namespace novaprox {

/// A promotion table of a company (TTAB_PROMOCAO): the price table it holds for, and when it is in force (its validity
/// period, every day, or on enabled weekdays inside their time windows). Its items say what it prices.
class TClasseTabelaPromocao : public TClassePadrao {
public:
    TClasseTabelaPromocao() : TClassePadrao(Info()) {}
    /// Loads the table of that id; stays empty when there is none.
    explicit TClasseTabelaPromocao(int id);

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;

    /// Whether the logged-in company has an active table; false when the database cannot be reached.
    static bool TemPromocao();

    int ID = 0;
    int ID_EMPRESA = 0;
    QString CODIGO;
    QString DESCRICAO;
    int ID_REF_TAB_PRECO = 0;
    /// 1: active.
    int SITUACAO = 0;
    int TIPO = 0;
    DateTime VIG_INI;
    DateTime VIG_FIM;
    /// 1: in force on every day.
    int TODO_DIA = 0;
    /// 1: in force on that weekday, inside its window.
    int HAB_SEG = 0;
    int HAB_TER = 0;
    int HAB_QUA = 0;
    int HAB_QUI = 0;
    int HAB_SEX = 0;
    int HAB_SAB = 0;
    int HAB_DOM = 0;
    /// Times of day: the start and end of each weekday's window.
    DateTime HR_SEG_INI;
    DateTime HR_SEG_FIM;
    DateTime HR_TER_INI;
    DateTime HR_TER_FIM;
    DateTime HR_QUA_INI;
    DateTime HR_QUA_FIM;
    DateTime HR_QUI_INI;
    DateTime HR_QUI_FIM;
    DateTime HR_SEX_INI;
    DateTime HR_SEX_FIM;
    DateTime HR_SAB_INI;
    DateTime HR_SAB_FIM;
    DateTime HR_DOM_INI;
    DateTime HR_DOM_FIM;
    int IDX_SYNC = 0;
};

class TDAOClasseTabelaPromocao : public TClassePadraoDAO {
public:
    TDAOClasseTabelaPromocao()
        : TClassePadraoDAO(TClasseTabelaPromocao::Info(), "TTAB_PROMOCAO", "ID", "GEN_TTAB_PROMOCAO") {}
};

}  // namespace novaprox
