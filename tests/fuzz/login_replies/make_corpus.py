#!/usr/bin/env python3
"""Writes the seed corpus of the login replies fuzz target (run from this folder; output in corpus/)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "replay"))
from fuzzwire import write_corpus  # noqa: E402

seeds = {
    "login-ok": b'{"session": {"sessionkey": "k7Qe2", "ispremium": true, "isreturner": false, '
                b'"returnernotification": true, "showrewardnews": true, "fpstracking": false, '
                b'"optiontracking": false, "premiumuntil": 1767300000, "status": "active", '
                b'"recoverysetupcomplete": true}, '
                b'"playdata": {"characters": [{"name": "Orla Venn", "worldid": 3, "level": 58, '
                b'"vocation": "Druid", "ismale": false, "ishidden": false, "ismaincharacter": true, '
                b'"tutorial": false, "dailyrewardstate": 1, "outfitid": 138, "headcolor": 78, '
                b'"torsocolor": 69, "legscolor": 58, "detailcolor": 76, "addonsflags": 3}], '
                b'"worlds": [{"id": 3, "name": "Quelmar", "externaladdressprotected": "q.example.test", '
                b'"externaladdressunprotected": "q-u.example.test", "externalportprotected": 7172, '
                b'"externalportunprotected": 7171, "previewstate": 0, "location": "EUR", "pvptype": 1}]}, '
                b'"survey": {"id": 44, "invitationtext": "Tell us", "invitationtoken": "t0k", '
                b'"endtimestamp": 1767400000}, '
                b'"charactertradepayments": [{"name": "Orla Venn", "dueamount": 250, "duetimestamp": 1767350000}]}',
    "error-two-factor": b'{"errorCode": 6, "errorMessage": "Two-factor token required."}',
    "error-email-code": b'{"errorCode": 8, "errorMessage": "E-mail code required.", "showresendbutton": true}',
    "error-too-many-codes": b'{"errorCode": 9, "errorMessage": "Too many requests."}',
    "error-code-recent": b'{"errorCode": 10, "errorMessage": "Code sent recently."}',
    "error-other": b'{"errorCode": 3, "errorMessage": "Account or password is not correct."}',
    "email-code-requested": b'{"emailcoderequestsuccessful": true}',
    "not-json": b'<html><body>502 Bad Gateway</body></html>',
    "cut-short": b'{"session": {"sessionkey": "k7Qe2", "ispremium": tr',
    "wrong-types": b'{"errorCode": "8", "showresendbutton": "yes", "session": [1, 2], '
                   b'"playdata": {"characters": {"name": "x"}, "worlds": "none"}, "survey": 5, '
                   b'"charactertradepayments": [1, null, "x", {"name": 7, "dueamount": "a"}], '
                   b'"emailcoderequestsuccessful": null}',
    "odd-members": b'{"playdata": {"characters": [7, {"name": 1, "worldid": "3", "dailyrewardstate": "2", '
                   b'"headcolor": [1], "addonsflags": {}}, {"worldid": 1}, '
                   b'{"name": "Bex", "worldid": -4, "level": -5, "dailyrewardstate": 7, "headcolor": 300, '
                   b'"outfitid": 70000, "addonsflags": -1}], '
                   b'"worlds": [null, {"id": "x", "name": 1, "externaladdressprotected": null, '
                   b'"externaladdressunprotected": [], "externalportprotected": "7172", '
                   b'"externalportunprotected": {}, "previewstate": true, "location": 2, "pvptype": null}, '
                   b'{"id": 1}]}, "session": {"status": 1, "premiumuntil": "soon"}}',
    "huge-numbers": b'{"errorCode": 1e300, "playdata": {"characters": [{"name": "Ax", "worldid": 9.3e18, '
                    b'"level": -2147483649, "dailyrewardstate": 1e20, "outfitid": 4294967297, '
                    b'"headcolor": 1e308, "torsocolor": -1e308, "legscolor": 2147483648, '
                    b'"detailcolor": -1, "addonsflags": 1.8e19}], '
                    b'"worlds": [{"id": 2147483648, "name": "W", "externaladdressprotected": "a", '
                    b'"externaladdressunprotected": "b", "externalportprotected": 1e300, '
                    b'"externalportunprotected": -70000, "previewstate": 1e10, "location": "BRA", '
                    b'"pvptype": -1e300}]}, '
                    b'"session": {"premiumuntil": 1.8e19}, '
                    b'"survey": {"id": 18446744073709551615, "endtimestamp": -1}, '
                    b'"charactertradepayments": [{"dueamount": 1e300, "duetimestamp": 1.8446744073709552e19}]}',
    "array": b'[{"errorCode": 8}]',
}
write_corpus(seeds)
