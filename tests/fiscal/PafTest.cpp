/*
 * Checks the signed files that the data module writes for the PAF and the virtual fiscal printer
 * it sets up. The fixture puts a fresh key pair, the software house's data and a program file into
 * the installation folder, and the module reads them through the deployment settings. The tests
 * call CfgAAC, CfgArqPAF or CfgVirtualNFCe, then read the written file back from disk and verify
 * its signature with the fixture's copy of the public key. Failures are provoked by changing a
 * setting or a file between calls.
 */
#include <QDir>

#include "business/cadastros/UClasseCidade.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/parametros/UClasseParamPosPrinter.h"
#include "core/Log.h"
#include "core/SystemRoutines.h"
#include "fiscal/TerminalFixture.h"
#include "platform/os/Files.h"
#include "support/TestCertificates.h"

namespace novaprox {
namespace {

/// An installation with its signing key pair and the software house's identity.
class Paf : public TerminalFixture {
protected:
    Paf() {
        const TestKeyPair keys = makeSigningKeyPair();
        publicKey = keys.publicKey;
        // Writing returns the path of the new file, and that path is what the setting holds.
        sistema.folder.set(deployment::ArquivoChavePrivada,
                           sistema.folder.write("chaves/privada.pem", keys.privateKey));
        sistema.folder.set(deployment::ArquivoChavePublica, sistema.folder.write("chaves/publica.pem", keys.publicKey));
        sistema.folder.set(deployment::NomeSoftwareHouse, "SOFTWARE HOUSE LTDA");
        sistema.folder.set(deployment::CNPJSoftwareHouse, "11222333000181");
        sistema.folder.set(deployment::IESoftwareHouse, "111222333444");
        sistema.folder.set(deployment::UFSoftwareHouse, "SP");
        sistema.folder.set(deployment::LaudoPAF, "LAUDO123");
        // The content of this file matters: its MD5 goes into the N3 record, and a later test
        // changes it.
        sistema.folder.write("Novaprox.exe", "o programa");
    }

    /// Whether the file ends in a signature that the installation's public key verifies.
    bool signedFile(const QString& path) const {
        // The verifier is separate from the module and gets its key from the fixture, so it does
        // not depend on the module's own key handling.
        TACBrEAD verifier;
        verifier.OnGetChavePublica = [this](QByteArray& key) { key = publicKey; };
        // Existence is tested first, so a missing file gives false without reaching the verifier.
        return fileExists(path) && verifier.VerificarEADArquivo(path);
    }

    QByteArray publicKey;
};

TEST_F(Paf, WritesTheSignedAuxiliaryFileWhereItIsReadAgain) {
    TDmACBr& dm = make();

    dm.CfgAAC();

    const QString file = sistema.folder.path("PAF/TXT/ARQ_AUXILIAR_PAF.TXT");
    EXPECT_TRUE(signedFile(file));
    EXPECT_THAT(QString::fromLatin1(readFile(file)), HasText("RAZAOSOCIAL=SOFTWARE HOUSE LTDA\r\nCNPJ=11222333000181"));
    // Emptied in memory, so that the values checked below can only have come from the file.
    dm.ACBrAAC->IdentPAF = {};
    dm.ACBrAAC->AbrirArquivo();
    EXPECT_EQ(dm.ACBrAAC->IdentPAF.Empresa.RazaoSocial, "SOFTWARE HOUSE LTDA");
    EXPECT_EQ(dm.ACBrAAC->IdentPAF.Paf.Nome, "Kolmera - PDV");
    EXPECT_EQ(dm.ACBrAAC->IdentPAF.Paf.Versao, "3.0");
    EXPECT_TRUE(dm.ACBrAAC->IdentPAF.ECFsAutorizados.isEmpty());
}

TEST_F(Paf, WritesTheSignedRegisterNFileOfEachLayout) {
    const struct {
        // The layout also decides the folder: PAF for lpPAFECF, PAF/TXT for lpPAFNFCe.
        TLayoutPAF layout;
        QString file;
    } cases[] = {{lpPAFECF, "PAF/ARQ_ANEXO_X.TXT"}, {lpPAFNFCe, "PAF/TXT/ARQ_ANEXO_X.TXT"}};
    for (const auto& item : cases) {
        TDmACBr& dm = make();

        dm.CfgArqPAF(item.layout);

        const QString path = sistema.folder.path(item.file);
        ASSERT_TRUE(signedFile(path)) << item.file;
        const QStringList lines = QString::fromLatin1(readFile(path)).split("\r\n");
        // The record type N1, then the CNPJ 11222333000181 and the state registration
        // 111222333444, with nothing between them.
        EXPECT_TRUE(lines.value(0).startsWith("N111222333000181111222333444"));
        EXPECT_TRUE(lines.value(0).endsWith("SP"));
        EXPECT_TRUE(lines.value(1).startsWith("N2LAUDO123  Kolmera - PDV"));
        // Version 3.0 loses its point and is filled with spaces to ten characters.
        EXPECT_EQ(lines.value(1).right(10), "30        ") << "the version's digits";
        // The program's name takes exactly 100 places, so the MD5 starts at a fixed column.
        EXPECT_EQ(lines.value(2), "N3" + Sistema->ExeName().leftJustified(100, ' ') + MD5Executavel());
        // In the second round the file lies in PAF/TXT, and remove just returns false.
        QDir(sistema.folder.path("PAF")).remove("ARQ_ANEXO_X.TXT");
    }

    TDmACBr& dm = make();
    dm.CfgArqPAF(lpPAFECF);
    const QString before = QString::fromLatin1(readFile(sistema.folder.path("PAF/ARQ_ANEXO_X.TXT")));
    // The program changes while the module stays the same, so the third line, N3, must differ: the
    // MD5 has to be taken anew on each writing.
    sistema.folder.write("Novaprox.exe", "o programa, atualizado");
    dm.CfgArqPAF(lpPAFECF);
    const QString after = QString::fromLatin1(readFile(sistema.folder.path("PAF/ARQ_ANEXO_X.TXT")));
    EXPECT_NE(before.section("\r\n", 2, 2), after.section("\r\n", 2, 2));
    EXPECT_THAT(after, HasText(MD5Arquivo(sistema.folder.path("Novaprox.exe"))));
}

TEST_F(Paf, AKeyErrorLeavesNoUnsignedFile) {
    TDmACBr& dm = make();
    // The setting changes after the module is made, so the error arises while the file is being
    // written. Neither the auxiliary file nor the register may be left behind.
    sistema.folder.set(deployment::ArquivoChavePrivada, "");

    EXPECT_EQ(errorOf([&] { dm.CfgArqPAF(lpPAFNFCe); }),
              "A configuração ArquivoChavePrivada não foi definida em Implantacao.ini.");

    EXPECT_FALSE(sistema.folder.exists("PAF/TXT/ARQ_AUXILIAR_PAF.TXT"));
    EXPECT_FALSE(sistema.folder.exists("PAF/TXT/ARQ_ANEXO_X.TXT"));
}

TEST_F(Paf, APafErrorStopsTheOperationOnlyInHomologationAndAFileErrorAlways) {
    TDmACBr& dm = make();

    Sistema->TipoAmbientePAF = tapHomologacao;
    EXPECT_EQ(errorOf([&] { dm.ACBrPAF->OnPAFError("Registro N2 sem laudo."); }), "Registro N2 sem laudo.");
    Sistema->TipoAmbientePAF = tapProducao;
    // In production the same message only goes to the exception log, and work continues.
    EXPECT_NO_THROW(dm.ACBrPAF->OnPAFError("Registro N2 sem laudo."));
    EXPECT_THAT(sistema.folder.log(GetNomeLogExcecao()), HasText("ACBrPAF >>> Registro N2 sem laudo."));

    // A folder where the file should be cannot be replaced by it.
    QDir().mkpath(sistema.folder.path("PAF/ARQ_ANEXO_X.TXT"));
    for (const TTipoAmbientePAF ambiente : {tapHomologacao, tapProducao}) {
        Sistema->TipoAmbientePAF = ambiente;
        // Unlike the PAF message above, a file that cannot be written raises in both environments,
        // and the error names it.
        EXPECT_THAT(errorOf([&] { dm.CfgArqPAF(lpPAFECF); }), HasText("ARQ_ANEXO_X.TXT")) << ambiente;
        EXPECT_TRUE(QFileInfo(sistema.folder.path("PAF/ARQ_ANEXO_X.TXT")).isDir());
    }
}

TEST_F(Paf, TheVirtualFiscalPrinterPrintsOnTheTerminalsPrinterAndCatchesUpOnItsReadings) {
    auto company = std::make_shared<TEmpresa>();
    company->NomeRazao = "EMPRESA TESTE LTDA";
    company->CNPJ = "12345678000195";
    company->BAIRRO = "CENTRO";
    company->ENDERECO = "RUA A";
    company->numero = "10";
    company->Municipio = std::make_shared<TClasseCidade>();
    company->Municipio->Nome = "SAO PAULO";
    company->Municipio->UF = "SP";
    Sistema->SetEmpresa(company);
    TClasseParamPosPrinter& printer = parameters(&TClasseParamTerminal::SetParamPosPrinter);
    // A blank port sends the printing to POSPRINTER.TXT in the program folder, where the test can
    // read it.
    printer.PORTA = " ";
    printer.MODELO = ppTexto;
    TDmACBr& dm = make();

    dm.CfgVirtualNFCe();

    EXPECT_TRUE(sistema.ui.shown().isEmpty()) << sistema.ui.shown().join('\n').toStdString();
    EXPECT_EQ(dm.ACBrPosPrinter->Porta, sistema.folder.path("POSPRINTER.TXT"));
    EXPECT_EQ(dm.ACBrECFVirtualNFCe->Cabecalho,
              QStringList({"EMPRESA TESTE LTDA", "SAO PAULO/SP", "CENTRO", "RUA A, 10"}));
    EXPECT_EQ(dm.ACBrECFVirtualNFCe->NumSerie, "007");
    EXPECT_EQ(dm.ACBrECF->Estado(), estLivre);
    EXPECT_TRUE(signedFile(sistema.folder.path("VIRTUAL_ECF.TXT")));
    const QString printed = QString::fromLatin1(sistema.folder.read("POSPRINTER.TXT"));
    EXPECT_THAT(printed, HasText("LEITURA X"));
    EXPECT_THAT(printed, HasText("SAO PAULO/SP"));

    // The first call printed the pending reading. Calling again must add nothing, so the output is
    // compared as a whole.
    dm.CfgVirtualNFCe();
    EXPECT_EQ(QString::fromLatin1(sistema.folder.read("POSPRINTER.TXT")), printed) << "nothing is pending any more";

    // Replaces the signed state file with one that has no signature. The next call does not raise:
    // it reports the invalid signature in an error message.
    sistema.folder.write("VIRTUAL_ECF.TXT", "RELATORIO_ABERTO=1\r\n");
    dm.CfgVirtualNFCe();
    EXPECT_EQ(sistema.ui.shown().value(0).section(" | ", 0, 0), "error: Erro ao configurar o Impressora Virtual NFC-e");
    EXPECT_THAT(sistema.ui.shown().value(0), HasText("assinatura inválida"));
}

}  // namespace
}  // namespace novaprox
