#!/usr/bin/env python3
"""Writes the seed corpus of the account-creation replies fuzz target (run from this folder; output in corpus/)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "replay"))
from fuzzwire import write_corpus  # noqa: E402

seeds = {
    "status-ok": b'{"errorCode": 0, "IsCaptchaDeactivated": false, "RecommendedWorld": "Quelmar", '
                 b'"Worlds": [{"Name": "Quelmar", "Region": "Europe", "PvPType": "Open PvP", "PlayersOnline": 412, '
                 b'"CreationDate": 1500000000, "PremiumOnly": 0, "TransferType": "regular"}, '
                 b'{"Name": "Brantoss", "Region": "North America", "PvPType": "Optional PvP", "PlayersOnline": 88, '
                 b'"CreationDate": 1300000000, "PremiumOnly": 2, "TransferType": "blocked"}]}',
    "status-error": b'{"errorCode": 1, "errorMessage": "Account creation is paused."}',
    "email-check": b'{"EMail": "velmora@example.org", "IsValid": true}',
    "password-check": b'{"Password1": "Sw0rdfish!", "PasswordValid": true, "PasswordStrength": 3, '
                      b'"PasswordStrengthColor": "#30c030", "PasswordRequirements": {"PasswordLength": true, '
                      b'"InvalidCharacters": true, "HasLowerCase": true, "HasUpperCase": false, "HasNumber": true}}',
    "generated-name": b'{"GeneratedName": "Orla Venn"}',
    "name-check": b'{"CharacterName": "Orla Venn", "IsAvailable": false, "errorCode": 2, '
                  b'"errorMessage": ["Name taken", "Try another"]}',
    "create-recaptcha": b'{"Success": false, "IsRecaptcha2Requested": true, "errorCode": 4, "errorMessage": "robot?"}',
    "create-success": b'{"Success": true}',
    "not-json": b'<html><body>500 Internal Server Error</body></html>',
    "cut-short": b'{"Worlds": [{"Name": "Quelmar", "CreationDate": 15000',
    "huge-numbers": b'{"errorCode": 1e300, "Worlds": [{"Name": "A", "PlayersOnline": 1e300, "CreationDate": 1e300, '
                    b'"PremiumOnly": -1e300}, {"CreationDate": -9.3e18}, {"CreationDate": 253402300800}, '
                    b'{"CreationDate": 0.5}], "PasswordStrength": 1.8e19}',
    "wrong-types": b'{"errorCode": "8", "errorMessage": {"text": "x"}, "Worlds": {"Name": "x"}, '
                   b'"RecommendedWorld": 5, "PasswordRequirements": [true], "GeneratedName": null}',
    "odd-worlds": b'{"Worlds": [null, 7, "Quelmar", [], {"Name": 1, "Region": [], "PvPType": {}, '
                  b'"CreationDate": "May 2017", "PremiumOnly": "2"}]}',
    "array": b'[{"errorCode": 0}]',
}
write_corpus(seeds)
