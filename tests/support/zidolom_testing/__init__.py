"""Helpers shared by the game's Python tests and benchmarks.

The test scripts find this package through PYTHONPATH: CTest sets it to
tests/support for every test that runs Python; run a script by hand as

    PYTHONPATH=tests/support python3 tests/e2e/test_serve.py build/zidolom
"""
