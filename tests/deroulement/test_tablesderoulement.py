#!/usr/bin/python3
"""The unwind tables' check on small ELF files made here byte by byte from the
ELF, DWARF call-frame and .eh_frame_hdr layouts: one CIE, and FDEs for a
function with an empty one at its address, and for the function after it."""
import os
import struct
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "script", "tablesderoulement.py")

HDR, CADRES = 0x1000, 0x2000  # addresses of .eh_frame_hdr and .eh_frame
FONCTION, SUIVANTE = 0x5000, 0x6000


def entree(corps):
    """A CIE or FDE: its 4-byte length, then its body padded to 8 with DW_CFA_nop."""
    corps += b"\0" * (-(len(corps) + 4) % 8)
    return struct.pack("<I", len(corps)) + corps


def cadres(fdes):
    """`.eh_frame` with one FDE for each (start, length), and the offsets of the FDEs."""
    # CIE: id 0, version 1, "zR", code alignment 1, data alignment -8, return
    # register 16, augmentation length 1, FDE pointers pc-relative sdata4 (0x1b).
    octets = entree(struct.pack("<I", 0) + b"\x01zR\0\x01\x78\x10\x01\x1b")
    decalages = []
    for debut, longueur in fdes:
        decalage = len(octets)
        champ_cie = decalage + 4
        champ_debut = champ_cie + 4
        corps = struct.pack("<Ii", champ_cie, debut - (CADRES + champ_debut)) + struct.pack("<I", longueur) + b"\0"
        octets += entree(corps)
        decalages.append(decalage)
    return octets + struct.pack("<I", 0), decalages


def table(entrees):
    """`.eh_frame_hdr`: version 1, frame pointer pc-relative sdata4, count udata4,
    table data-relative sdata4, then (address, FDE address) pairs."""
    octets = bytes([1, 0x1B, 0x03, 0x3B]) + struct.pack("<iI", CADRES - (HDR + 4), len(entrees))
    for lieu, fde in entrees:
        octets += struct.pack("<ii", lieu - HDR, fde - HDR)
    return octets


def elf(hdr, eh_frame):
    """An ELF64 little-endian file holding only the two sections and their names."""
    noms = b"\0.eh_frame_hdr\0.eh_frame\0.shstrtab\0"
    contenu = {1: (HDR, 0x100, hdr, 1), 2: (CADRES, 0x400, eh_frame, 15), 3: (0, 0x800, noms, 25)}
    shoff = 0x900
    octets = bytearray(shoff + 4 * 64)
    octets[0:16] = b"\x7fELF\x02\x01\x01" + b"\0" * 9
    struct.pack_into("<HHIQQQIHHHHHH", octets, 16, 2, 62, 1, 0, 0, shoff, 0, 64, 0, 0, 64, 4, 3)
    for i, (adresse, decalage, donnees, nom) in contenu.items():
        octets[decalage:decalage + len(donnees)] = donnees
        struct.pack_into("<IIQQQQIIQQ", octets, shoff + i * 64, nom, 1, 2, adresse, decalage, len(donnees), 0, 0, 1, 0)
    return bytes(octets)


class TablesDeroulement(unittest.TestCase):
    def verifier(self, octets):
        with tempfile.TemporaryDirectory() as d:
            chemin = os.path.join(d, "programme")
            with open(chemin, "wb") as f:
                f.write(octets)
            p = subprocess.run([sys.executable, SCRIPT, chemin], capture_output=True, text=True)
        return p.returncode, p.stdout

    def test_une_entree_sur_la_fde_vide_est_une_faute(self):
        vide, reelle, suivante = (FONCTION, 0), (FONCTION, 0x40), (SUIVANTE, 0x10)
        cas = [
            # (case, the FDEs in .eh_frame, the FDE each table entry names, status)
            ("the empty FDE in the table, the real one dropped", [vide, reelle, suivante], [0, 2], 1),
            ("the real FDE in the table", [vide, reelle, suivante], [1, 2], 0),
            ("an empty FDE that no other covers", [vide, suivante], [0, 1], 0),
        ]
        for quoi, fdes, nommees, statut in cas:
            with self.subTest(quoi):
                eh_frame, decalages = cadres(fdes)
                entrees = [(fdes[i][0], CADRES + decalages[i]) for i in nommees]
                code, sortie = self.verifier(elf(table(entrees), eh_frame))
                self.assertEqual(code, statut, sortie)
                if statut:
                    self.assertIn("FDE 0x%x+0 dans la table, la FDE 0x%x+64 couvre" % (FONCTION, FONCTION), sortie)

    def test_un_fichier_sans_tables_est_illisible(self):
        code, sortie = self.verifier(b"pas un programme")
        self.assertEqual(code, 2, sortie)


if __name__ == "__main__":
    unittest.main()
