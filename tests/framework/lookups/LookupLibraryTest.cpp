/*
 * Pins down the lookup definitions that TBibliotecaConsulta builds: their names and order, field
 * counts, fixed filters and the SQL expressions their fields hold. Each test makes its own library
 * or parameter list and needs no database. A definition is reached through GetClasseConsulta by
 * its sub-area, through LibClasses by position or through a member such as ConsPedidoVenda, and
 * its fields through GetCampo or Campos. The expected texts are compared exactly, so a blank or an
 * accent changed in a definition shows up here.
 */
#include "framework/UBibliotecaConsulta.h"
#include "platform/dataset/ClientDataSet.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

using testing::ElementsAre;

/// The expression that a field reads in place of its column; empty for a plain column.
QString expressionOf(const TCampoConsulta& campo) {
    // The first holder found wins and would hide a second one; the test over all the fields
    // separately demands that there is at most one.
    if (campo.campoCase)
        return campo.campoCase->StrCase;
    if (campo.campoCast)
        return campo.campoCast->StrCast;
    if (campo.campoSubstring)
        return campo.campoSubstring->StrSubstring;
    if (campo.camposAgregado)
        return campo.camposAgregado->StrAgregado;
    return {};
}

TEST(LookupLibrary, RegistersEachDefinitionUnderItsSubArea) {
    const TBibliotecaConsulta lib;
    struct Row {
        QString subArea;
        int fields;
        QString connector;
    };
    // The rows stand in the order of registration, since entry i of the library is compared with
    // row i. The connector is compared with its blanks on both sides.
    const std::vector<Row> rows = {
        {"Livro Caixa", 22, " WHERE "},
        {"Emissão N.F", 21, " WHERE "},
        {"NFS-e", 22, " AND "},
        {"Pré-Venda", 12, " WHERE "},
        {"Pedido de Venda", 20, " WHERE "},
        {"Cupom Fiscal", 18, " WHERE "},
        {"Conhecimento de Frete", 25, " WHERE "},
        {"Entidades", 33, " WHERE "},
        {"Produtos", 28, " AND "},
        {"Contas à Receber", 38, " WHERE "},
        {"Contas à Pagar", 24, " WHERE "},
        {"Recebimento N.F", 16, " AND "},
        {"NFC-e", 16, " WHERE "},
        {"CF-e", 16, " WHERE "},
        {"Orçamento de Venda", 18, " WHERE "},
        {"Conta Cliente", 23, " WHERE "},
        {"Estoque", 17, " AND "},
        {"Ficha Técnica", 5, " WHERE "},
        {"Processos", 0, " AND "},
        {"Operações", 0, " AND "},
        {"Ordem Produção", 11, " AND "},
        {"Emissão Contratos", 25, " AND "},
        {"Contratos", 0, " AND "},
        {"PED", 14, " AND "},
        {"Inventário", 7, " WHERE "},
        {"Pedido de Venda - Desenho", 11, " WHERE "},
        {"Comissões", 22, " WHERE "},
        {"Orçamento Financeiro", 7, " WHERE "},
        {"Crédito Presumido CBS/IBS", 12, " WHERE "},
        {"CST IBS CBS", 15, " WHERE "},
        {"Classificação Tributária", 36, " WHERE "},
        {"Regra Fiscal", 19, " WHERE "},
        {"Pedido de Compra", 8, " WHERE "},
        {"Orçamento de Compra", 4, " WHERE "},
        {"Requisição de Estoque", 4, " AND "},
    };
    // The assertion ends the test on a different size, before the loop could index past the end of
    // LibClasses.
    ASSERT_EQ(lib.LibClasses.size(), rows.size());
    int total = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].subArea.toStdString());
        EXPECT_EQ(lib.LibClasses[i].SubArea, rows[i].subArea);
        const TConsGenerico* definicao = lib.GetClasseConsulta(rows[i].subArea);
        ASSERT_NE(definicao, nullptr);
        // The name must lead to the very object listed at this position, not merely to one with
        // the same contents.
        EXPECT_EQ(definicao, lib.LibClasses[i].Classe);
        EXPECT_EQ(definicao->CamposCount(), rows[i].fields);
        EXPECT_EQ(definicao->FlagAndOrWhere, rows[i].connector);
        // Among the registered definitions, this one alone names a table of its own.
        EXPECT_EQ(definicao->nomeTabela, rows[i].subArea == "Pedido de Venda" ? "TDAV_PRE_VENDA" : "");
        total += definicao->CamposCount();
    }
    // The total repeats the counts of the rows above, so whoever adds or removes a field changes
    // both.
    EXPECT_EQ(total, 569);

    // The error register is made but found under no name.
    EXPECT_EQ(lib.ConsRegErros->CamposCount(), 0);
    EXPECT_EQ(lib.ConsRegErros->FlagAndOrWhere, " AND ");
    for (const TListaClasses& entrada : lib.LibClasses)
        EXPECT_NE(entrada.Classe, lib.ConsRegErros.get());

    // Definitions are found by their exact name: a missing accent, another case or a trailing
    // blank gives null. The field lookups differ in this, as they ignore blanks around the name.
    for (const QString name : {"Contas a Receber", "contas à receber", "Contas à Receber ", ""})
        EXPECT_EQ(lib.GetClasseConsulta(name), nullptr) << name;
}

TEST(LookupLibrary, CarriesTheFixedFilters) {
    const TBibliotecaConsulta lib;
    // COALESCE counts a document without a model as '55', so it is listed here. The two filters
    // below compare the model directly and leave such a document out.
    EXPECT_EQ(lib.ConsEmissaoNF->WhereFixo,
              "(TEMISSAO_NF.ID_EMPRESA=:PE_EMPRESA) AND (COALESCE(TEMISSAO_NF.MODELO_NF, '55') = '55')");
    EXPECT_EQ(lib.ConsEmissaoNFCe->WhereFixo,
              "(TEMISSAO_NF.ID_EMPRESA=:PE_EMPRESA) AND (TEMISSAO_NF.MODELO_NF = '65')");
    EXPECT_EQ(lib.ConsEmissaoCFe->WhereFixo, "(TEMISSAO_NF.ID_EMPRESA=:PE_EMPRESA) AND (TEMISSAO_NF.MODELO_NF = '59')");
    // The cast drops the time of day, so a coupon issued at 23:59 on DATAFIM still falls in the
    // range. The company parameter is PE_EMP here but PE_EMPRESA in the filters above, and values
    // must be bound under the name that the definition uses.
    EXPECT_EQ(lib.ConsCupomFiscal->WhereFixo,
              " (CF.ID_EMPRESA = :PE_EMP) AND (CAST(CF.DATA_HORA AS DATE) BETWEEN :DATAINI AND :DATAFIM)");
    // Status 4 is not in the list, so accounts with it, or with no status, do not appear.
    EXPECT_EQ(lib.ConsContasReceber->WhereFixo, "(CR.ID_EMPRESA=:PE_EMPRESA) AND (CR.STATUS IN (0,1,2,3,5,6,7,8))");
    EXPECT_EQ(lib.ConsInventario->WhereFixo, " (INV.ID_EMPRESA = :PE_EMP)");
    for (const TConsGenerico* semFiltro : std::initializer_list<const TConsGenerico*>{
             lib.ConsCreditoPresumidoCBSIBS.get(), lib.ConsCstIbsCbs.get(), lib.ConsCClassTrib.get(),
             lib.ConsRegraFiscal.get(), lib.ConsContratosKavrin.get(), lib.ConsEntidades.get()})
        EXPECT_EQ(semFiltro->WhereFixo, "");
}

TEST(LookupLibrary, EveryFieldReadsAColumnOrOneExpression) {
    const TBibliotecaConsulta lib;
    int cases = 0, casts = 0, substrings = 0, aggregates = 0;
    for (const TListaClasses& entrada : lib.LibClasses)
        for (const auto& campo : entrada.Classe->Campos) {
            SCOPED_TRACE((entrada.SubArea + ": " + campo->displayLabel).toStdString());
            // The double negation turns each pointer into 0 or 1, so the sum is the number of
            // holders that are set.
            const int holders =
                !!campo->campoCase + !!campo->campoCast + !!campo->campoSubstring + !!campo->camposAgregado;
            EXPECT_LE(holders, 1);
            cases += !!campo->campoCase;
            casts += !!campo->campoCast;
            substrings += !!campo->campoSubstring;
            aggregates += !!campo->camposAgregado;
            // The limit of 64 is the width of the columns in which GetQryCampos lists these three
            // texts.
            for (const QString* text : {&campo->nomeTabela, &campo->nomeCampo, &campo->displayLabel})
                EXPECT_TRUE(!text->isEmpty() && text->size() <= 64) << *text;
            // This looks at the text and not at the holder, so a CASE kept as a cast is checked
            // too. An expression cut short would lack its END.
            if (expressionOf(*campo).startsWith("CASE")) {
                EXPECT_TRUE(expressionOf(*campo).endsWith(" END"));
            }
        }
    // The counts cover the whole library. A field that moves from one kind of holder to another
    // changes two of them, even though the number of fields stays the same.
    EXPECT_EQ(cases, 75);
    EXPECT_EQ(casts, 63);
    EXPECT_EQ(substrings, 1);
    EXPECT_EQ(aggregates, 2);
}

TEST(LookupDefinitions, HoldTheirExpressionsAsStored) {
    const TBibliotecaConsulta lib;
    const TCampoConsulta* status = lib.ConsPedidoVenda->GetCampo("DESC_STATUS");
    ASSERT_NE(status, nullptr);
    EXPECT_THAT(status->campoCase->StrCase, HasText("WHEN 99 THEN 'EM EMISSÃO'"));
    EXPECT_THAT(status->campoCase->StrCase, HasText("WHEN 77 THEN 'AGUARDA LIBERAÇÃO'"));
    // Counted by label, because a lookup by name answers one field and would not reveal a
    // duplicate.
    int classificacoes = 0;
    for (const auto& campo : lib.ConsPedidoVenda->Campos)
        classificacoes += campo->displayLabel == "Class.Pedido";
    EXPECT_EQ(classificacoes, 1);

    // Two fields read this column and GetCampo answers the first, so the second is taken from the
    // end of Campos.
    const TCampoConsulta& desenho = *lib.ConsPedidoVenda_Desenho->GetCampo("PVI", "STATUS_DESENHO");
    EXPECT_EQ(desenho.displayLabel, "St. Desenho") << "the first of the two fields over the column";
    const auto& statusDesenho = *lib.ConsPedidoVenda_Desenho->Campos.back();
    EXPECT_EQ(statusDesenho.displayLabel, "Status desenho");
    EXPECT_TRUE(
        statusDesenho.campoCase->StrCase.startsWith("CASE COALESCE(PVI.STATUS_DESENHO,0) WHEN 0 THEN 'SEM DESENHO' "));

    const TCampoConsulta& tipoDocumento = *lib.ConsContasPagar->GetCampo("CP", "TIPO");
    // The order of the branches matters: a provision with series 'M' reads 'PROVISÃO', since the
    // first condition that holds decides.
    EXPECT_EQ(tipoDocumento.campoCase->StrCase,
              QString("CASE WHEN CP.PROVISAO = 1 THEN 'PROVISÃO' WHEN CP.SERIE = 'M' THEN 'MANUAL' ELSE 'OUTROS' END"));
    EXPECT_TRUE(lib.ConsProdutos->GetCampo("TPROD", "TIPO_MOV_ESTOQUE")
                    ->campoCase->StrCase.endsWith("ELSE 'Desconhecido' END"));

    const TCampoConsulta& cliente = *lib.ConsEmissaoNF->GetCampo("ENT", "NOME_RAZAO");
    // The cast holder takes any expression: here a subselect, in the next check a concatenation.
    EXPECT_EQ(cliente.campoCast->StrCast, "(select NOME FROM GET_FMT_NOME(ENT.NOME_FANTASIA, ENT.NOME_RAZAO))");
    EXPECT_EQ(lib.ConsPED->GetCampo("PED", "SERIE")->campoCast->StrCast, "PED.SERIE||PED.SUBSERIE");
    // The column name is itself part of an expression. After the table and a dot it reads EQ.MARCA
    // ||'-'|| EQ.MODELO, and the lookup needs the whole text, blanks included.
    EXPECT_NE(lib.ConsContaCliente->GetCampo("EQ", "MARCA ||'-'|| EQ.MODELO"), nullptr);
    // The field shows at most the first 100 characters, in capitals.
    EXPECT_EQ(lib.ConsOrcamentoVenda->GetCampo("ORC", "OBSERVACAO")->campoSubstring->StrSubstring,
              "UPPER(SUBSTRING(ORC.OBSERVACAO FROM 1 FOR 100))");

    // The NFC-e lists the NF-e's fields without those of payment and transport, and reads the operation bare.
    EXPECT_EQ(lib.ConsEmissaoNF->GetCampo("TOPERACAO_NF", "DESCRICAO")->apelido, "DESC_TIPO_OPERACAO");
    EXPECT_EQ(lib.ConsEmissaoNFCe->GetCampo("TOPERACAO_NF", "DESCRICAO")->apelido, "");
    EXPECT_EQ(lib.ConsEmissaoNFCe->GetCampo("ID_TIPO_PAGAMENTO"), nullptr);
    // Positions count from 0, so this is the sixteenth field.
    EXPECT_EQ(lib.ConsEmissaoCFe->GetCampo(15).displayLabel, "Vl. Total");

    int documentos = 0;
    for (const auto& campo : lib.ConsEntidades->Campos)
        documentos += campo->nomeCampo == "CNPJ_CPF";
    // Three fields share the column name, and the lookup by name answers only the one labelled
    // CPF/CNPJ.
    EXPECT_EQ(documentos, 3);
    EXPECT_EQ(lib.ConsEntidades->GetCampo("CNPJ_CPF")->displayLabel, "CPF/CNPJ");

    const TCampoConsulta& diferimento = *lib.ConsCstIbsCbs->GetCampo("CST_IBS_CBS", "IND_DIFERIMENTO");
    // Without an ELSE, a value other than 0 and 1, null included, gives null.
    EXPECT_EQ(diferimento.campoCase->StrCase,
              "CASE CST_IBS_CBS.IND_DIFERIMENTO WHEN 0 THEN 'NÃO' WHEN 1 THEN 'SIM' END");
    // The column holds numbers, but the field has the type of what the expression yields, which is
    // text.
    EXPECT_EQ(diferimento.tipoDado, ttdTexto);
}

TEST(LookupDefinitions, FindFieldsByExactNames) {
    const TBibliotecaConsulta lib;
    const TConsGenerico& caixa = *lib.ConsLivroCaixa;
    // Blanks around the name are ignored, but its case is not.
    ASSERT_NE(caixa.GetCampo("  SERIE "), nullptr);
    EXPECT_EQ(caixa.GetCampo("  SERIE ")->nomeTabela, "TLIVRO_CAIXA");
    EXPECT_EQ(caixa.GetCampo("serie"), nullptr);
    EXPECT_TRUE(caixa.Existe("TLIVRO_CAIXA.SERIE"));
    EXPECT_TRUE(caixa.Existe(" TLIVRO_CAIXA.SERIE "));
    // Existe wants the table and the column joined by a dot; a column alone is not found.
    EXPECT_FALSE(caixa.Existe("SERIE"));
    EXPECT_FALSE(caixa.Existe("tlivro_caixa.SERIE"));
    EXPECT_EQ(caixa.GetCampo(" TLIVRO_CAIXA", "SERIE "), caixa.GetCampo("SERIE"));
    EXPECT_EQ(caixa.GetCampo("TLIVRO_CAIXA", "serie"), nullptr);
    EXPECT_EQ(&caixa.GetCampo(0), caixa.Campos.front().get());
    // The count itself is already out of range, as the last position is one less. A bad position
    // raises an error, whereas an unknown name gives null.
    EXPECT_THAT(errorOf([&] { caixa.GetCampo(caixa.CamposCount()); }), HasText("out of range"));
    EXPECT_THAT(errorOf([&] { caixa.GetCampo(-1); }), HasText("out of range"));
}

TEST(LookupDefinitions, ListTheirFieldsForAChooser) {
    const TBibliotecaConsulta lib;
    // A definition without fields still gives an open set with its three columns, so a caller need
    // not treat it apart.
    const auto vazio = lib.ConsFichaTecnicaProcesso->GetQryCampos();
    EXPECT_TRUE(vazio->isActive());
    EXPECT_EQ(vazio->rowCount(), 0);
    ASSERT_EQ(vazio->fieldCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(vazio->field(i).size(), 64);
        EXPECT_FALSE(vazio->field(i).required);
    }
    EXPECT_EQ(vazio->field(2).name(), "LABEL");

    const auto campos = lib.ConsOrcamentoCompra->GetQryCampos();
    EXPECT_EQ(campos->rowCount(), 4);
    // Filling the set leaves it on the last of its four rows, which is why the fields below are
    // those of the last definition. A caller that reads from the top must move there first.
    EXPECT_EQ(campos->currentRow(), 3);
    const TCampoConsulta& ultimo = *lib.ConsOrcamentoCompra->Campos.back();
    EXPECT_EQ(campos->field("NOME_TABELA").asString(), ultimo.nomeTabela);
    EXPECT_EQ(campos->field("NOME_CAMPO").asString(), ultimo.nomeCampo);
    EXPECT_EQ(campos->field("LABEL").asString(), ultimo.displayLabel);
}

TEST(LookupParameters, KeepTheirValuesInOrder) {
    TParametrosSQL params;
    params.Add("PE_EMPRESA", tdsInteiro, 1);
    // A parameter can also be handed over ready-made; the list takes ownership of it and appends
    // it after those already there.
    params.Add(std::make_unique<TParamSQL>("DATAINI", tdsDate, QVariant("2026-01-31")));
    ASSERT_EQ(params.Count(), 2);
    EXPECT_EQ(params.GetParam(0).Nome, "PE_EMPRESA");
    EXPECT_EQ(params.GetParam(1).tipo, tdsDate);
    EXPECT_EQ(params.GetParam(0).valor, QVariant(1));
    EXPECT_THAT(errorOf([&] { params.GetParam(2); }), HasText("out of range"));
    params.Clear();
    EXPECT_EQ(params.Count(), 0);
}

}  // namespace
}  // namespace novaprox
