// The entry point of the static area checks: they are linked to prove that an area's neighbours define every symbol
// its files use, and never run.
int main()
{
    return 0;
}
