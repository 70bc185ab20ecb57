#pragma once

#include "business/parametros/UClasseParametro.h"

namespace novaprox {

/// The self-service kiosk settings (table TPARAM_TOTEM_PDV), looked up by company or by terminal.
class TClasseParamTotemPDV : public TClasseParametro {
public:
    TClasseParamTotemPDV() : TClasseParametro(Info(), {"ID_EMPRESA"}) {}
    static std::unique_ptr<TClasseParamTotemPDV> CreateByEmpresa(int idEmpresa);
    static std::unique_ptr<TClasseParamTotemPDV> CreateByTerminal(int idTerminal);
    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;
    /// Reads the row again: the terminal's when it was looked up by terminal, else the company's.
    void AtualizarDados();

    int ID_TERMINAL = 0;
    int ID_EMPRESA = 0;
    bool EXIBIR_DESC_GRUPO_MENU = true;
    bool EXIBIR_HEADER_MENU_PRINCIPAL = true;
    bool IMPRIME_PEDIDO = false;
    QString LOCAL_IMPRESSORA_PEDIDO;
    int COLS_IMP_PEDIDO = 32;
    bool AGRUPAR_ITENS_PEDIDO = false;
    int LIMITE_REG_POR_GRUPO = 30;
    int TEMPO_STANDBY = 5;

private:
    bool perTerminal_ = false;
};

class TDAOClasseParamTotemPDV : public TClassePadraoDAO {
public:
    TDAOClasseParamTotemPDV() : TClassePadraoDAO(TClasseParamTotemPDV::Info(), "TPARAM_TOTEM_PDV", "ID_EMPRESA") {}
};

}  // namespace novaprox
