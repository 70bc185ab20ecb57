#pragma once

/// Components that the fiscal integration object creates and frees for the family's programs, and configures no
/// further: they carry no settings of this system's own.
namespace novaprox {

class TACBrIBPTax {};
class TACBrValidador {};
class TACBrCEP {};
class TACBrCalculadora {};
class TACBrCNIEE {};
class TACBrCMC7 {};
class TACBrIBGE {};
class TACBrLCB {};
class TACBrSintegra {};
class TACBrETQ {};
/// The drawer is driven through the POS printer; this one stays off.
class TACBrGAV {
public:
    bool Ativo = false;
    void Desativar() { Ativo = false; }
};
class TACBrSATWS {};
class TACBrECFVirtualNaoFiscal {};
class TACBrECFVirtualSAT {};
class TACBrSPEDFiscal {};
class TACBrSPEDPisCofins {};
/// Reads SPED files into its writer.
class TACBrSpedFiscalImportar {
public:
    TACBrSPEDFiscal* ACBrSpedFiscal = nullptr;
};

}  // namespace novaprox
