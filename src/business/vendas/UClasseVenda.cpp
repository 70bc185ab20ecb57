#include "business/vendas/UClasseVenda.h"

#include "business/acesso/UClasseUsuario.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/cadastros/UClassePessoa.h"
#include "business/financeiro/UClasseDocFinanc.h"
#include "business/vendas/UClasseContaCliente.h"
#include "business/vendas/UClasseCupomFiscal.h"
#include "core/USistema.h"
#include "core/db/DataSetSetup.h"
#include "platform/os/Clock.h"

namespace novaprox {

std::unique_ptr<TVenda> Venda;

namespace {

/// "#,##0." and that many zeros.
QString decimalFormat(int decimais) {
    return "#,##0." + QString(qMax(decimais, 0), '0');
}

}  // namespace

void TVenda::trace(const QString& operacao) {
    if (Sistema)
        Sistema->SetMsgLog("- " + operacao);
}

TVenda::TVenda() {
    CriaDataSetItens();
}

TVenda::~TVenda() {
    ZeraVenda();
}

void TVenda::CriaDataSetItens() {
    cdsItens_ = std::make_unique<ClientDataSet>();
    ClientDataSet& dataSet = *cdsItens_;
    dataSet.addField("ID", FieldType::Integer);
    dataSet.addField("SEQUENCIAL", FieldType::Integer);
    dataSet.addField("CODIGO", FieldType::Text, 15);
    dataSet.addField("DESCRICAO", FieldType::Text, 64);
    dataSet.addField("UN", FieldType::Text, 8);
    dataSet.addField("QTD", FieldType::Float);
    dataSet.addField("VL_UNIT", FieldType::Float);
    dataSet.addField("VL_UNIT_PROMO", FieldType::Float);
    dataSet.addField("VL_UNIT_ORIG", FieldType::Float);
    dataSet.addField("VL_TOTAL", FieldType::Float);
    dataSet.addField("STATUS", FieldType::Integer);
    dataSet.addField("FLAG_PROMOCIONAL", FieldType::Integer);
    dataSet.addField("VLR_DESCONTO", FieldType::Float);
    dataSet.addField("PC_DESCONTO", FieldType::Float);
    dataSet.addField("COMPLEMENTO", FieldType::Text, 128);
    dataSet.addField("TIPO_PROMOCAO", FieldType::Text, 128);
    dataSet.addField("ID_GRUPO", FieldType::Integer);
    dataSet.addField("DESC_GRUPO", FieldType::Text, 128);
    dataSet.open();
    dataSet.setIndexFieldNames("SEQUENCIAL");
    ConfiguraDataSet(dataSet, true);
}

void TVenda::AjustaFormatosItens() {
    if (!CupomFiscal || !cdsItens_->isActive())
        return;
    const auto formata = [this](const char* campo, const QString& formato) {
        Field* field = cdsItens_->findField(campo);
        if (field && field->type() == FieldType::Float)
            field->displayFormat = formato;
    };
    const QString valor = decimalFormat(CupomFiscal->DecimaisValor);
    for (const char* campo : {"VL_UNIT", "VL_UNIT_PROMO", "VL_UNIT_ORIG", "VL_TOTAL"})
        formata(campo, valor);
    formata("QTD", decimalFormat(CupomFiscal->DecimaisQtdade));
    formata("VLR_DESCONTO", "#,##0.00");
    formata("PC_DESCONTO", "0.00");
}

void TVenda::ZeraVenda() {
    if (Sistema) {
        trace("ZeraVenda");
        Sistema->SetEstadoPDV(estPdvFinalizada);
        Sistema->CanceladoPeloOperador = false;
        Sistema->SetTempoDeEspera({});
        Sistema->SetMsgCliente({});
        Sistema->SetMsgOperador({});
    }
    IndicePagto = -1;
    Desconto = false;
    LastItem = -1;
    if (CupomFiscal) {
        // The TEF integration may still hold the receipt: what it refers to is emptied, and the receipt itself is
        // released by whoever lets it go last.
        if (CupomFiscal->Parcelas)
            CupomFiscal->Parcelas->Clear();
        CupomFiscal->Items.clear();
        CupomFiscal.reset();
    }
    if (!cdsItens_)
        CriaDataSetItens();
    if (!cdsItens_->isActive())
        cdsItens_->open();
    cdsItens_->clearRows();
}

void TVenda::InicializaTransacaoAvulsa(const std::shared_ptr<TPessoa>& pessoa,
                                       const TClasseTipoPagamento* /*tipoPagto*/, double valor) {
    trace("InicializaTransacaoAvulsa");
    ZeraVenda();
    if (Sistema) {
        Sistema->CanceladoPeloOperador = false;
        Sistema->SetTempoDeEspera({});
    }
    IndicePagto = 0;
    MultiPagto = false;
    CupomFiscal = std::make_shared<TCupomFiscal>();
    CupomFiscal->Cliente = pessoa;
    CupomFiscal->VlrTotal = valor;
    CupomFiscal->Parcelas = std::make_shared<TDocumentos>();
    CupomFiscal->Parcelas->VlrDocumento = valor;
    auto parcela = std::make_unique<TDocumento>();
    parcela->valor = valor;
    parcela->Parcela = 1;
    parcela->DataEmissao = now();
    parcela->Entidade = pessoa;
    parcela->CodEntidade = pessoa ? pessoa->Codigo : 0;
    CupomFiscal->Parcelas->AddItem(std::move(parcela));
}

void TVenda::writeItemLine(const TCupomItem& item) {
    ClientDataSet& dataSet = *cdsItens_;
    dataSet.field("CODIGO").setValue(item.CODIGO_BARRAS);
    dataSet.field("DESCRICAO").setValue(item.DESCRICAO);
    dataSet.field("UN").setValue(item.Unidade);
    dataSet.field("VL_UNIT").setValue(item.Preco);
    dataSet.field("VL_UNIT_PROMO").setValue(item.PrecoPromocional);
    dataSet.field("VL_UNIT_ORIG").setValue(item.PrecoOriginal);
    dataSet.field("QTD").setValue(item.Qtdade);
    dataSet.field("VL_TOTAL").setValue(item.VlrTotal());
    dataSet.field("STATUS").setValue(item.status);
    dataSet.field("COMPLEMENTO").setValue(item.Complemento);
    dataSet.field("TIPO_PROMOCAO").setValue(item.TipoPromocao);
    dataSet.field("FLAG_PROMOCIONAL").setValue(item.FlagPromocional == tlSim ? 1 : 0);
    dataSet.field("VLR_DESCONTO").setValue(item.VlrDesconto);
    dataSet.field("PC_DESCONTO").setValue(item.PerDesconto);
}

void TVenda::AdicionarItemDataSet(const TCupomItem* item) {
    trace("AdicionarItemDataSet");
    if (!item || !CupomFiscal)
        return;
    // Opened again in place: the screen stays bound to the same dataset, which keeps its fields and its index.
    if (!cdsItens_->isActive()) {
        cdsItens_->open();
        AjustaFormatosItens();
    }
    {
        const DataSet::Silence silence(*cdsItens_);
        cdsItens_->append();
        cdsItens_->field("ID").setValue(item->id);
        cdsItens_->field("SEQUENCIAL").setValue(item->seqItem);
        writeItemLine(*item);
        cdsItens_->post();
    }
    cdsItens_->last();
}

void TVenda::AtualizaItemDataSet(const TCupomItem* item) {
    trace("AtualizaItemDataSet");
    if (!cdsItens_->isActive() || !item || !CupomFiscal)
        return;
    const DataSet::Silence silence(*cdsItens_);
    if (!cdsItens_->locate("SEQUENCIAL", item->seqItem))
        return;
    cdsItens_->edit();
    writeItemLine(*item);
    cdsItens_->post();
}

void TVenda::CarregaVendedor(int id) {
    trace("CarregaVendedor");
    if (id <= 0)
        return;
    const std::shared_ptr<TEmpresa>& empresa = Sistema ? Sistema->Empresa() : nullptr;
    if (!empresa || !empresa->UsuarioLogado)
        return;
    empresa->UsuarioLogado->IdEntidade = id;
    if (!CupomFiscal)
        return;
    const TPessoa* pessoa = empresa->UsuarioLogado->funcionario();
    auto vendedor = std::make_shared<TPessoa>();
    vendedor->Codigo = pessoa->Codigo;
    vendedor->Nome = pessoa->Nome;
    CupomFiscal->SetVendedor(vendedor);
    CupomFiscal->CodVendedor = vendedor->Codigo;
}

TCupomItem* TVenda::GetItemBySeq(int sequencial) const {
    return CupomFiscal ? CupomFiscal->GetItemBySequencia(sequencial) : nullptr;
}

}  // namespace novaprox
